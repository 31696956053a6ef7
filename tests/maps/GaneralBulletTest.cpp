// The bazooka's grenade, thrown from the object pool: it bursts on the first touch and
// throws those near into ragdoll, or goes back untouched when its time runs out.
#include <gtest/gtest.h>

#include "maps/GaneralBullet.h"
#include "maps/support/ProjectileFixture.h"
#include "match/ShootingBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace wr {
namespace {

// Throws a single grenade and follows it by counting what lies idle in the pool. Gunner arms a
// participant and makes the weapon ready, OnShoot takes a grenade out, and Thrown finds it as the
// active one among the pool's children. The idle counts must be read before the shot, because the
// later checks compare against them.
class GrenadeTest : public test::ProjectileTest {
 protected:
  // A participant armed with the bazooka, aiming along +x (the weapon's right-hand side).
  ShootingBehavior* Gunner(Vec3 at) {
    Player* p = Participant(at, "Gunner");
    p->isMainPlayer = true;
    auto* gun = p->gameObject().AddComponent<ShootingBehavior>();
    gun->player = p;
    GameObject* bazooka = GameObject::Create("Bazooka", &p->transform());
    bazooka->transform().SetLocalPosition({0, 1.2f, 0.6f});
    gun->gun[ShootingBehavior::kBazooka] = bazooka;
    gun->Init(2, ShootingBehavior::kBazooka);
    // Set by hand so that OnShoot need not wait for a cool-down; the shot clears it again.
    gun->isShootReady = true;
    return gun;
  }
  GaneralBullet* Thrown() {
    for (GaneralBullet* g : pool->GetComponentsInChildren<GaneralBullet>())
      if (g->gameObject().activeSelf()) return g;
    return nullptr;
  }
};

TEST_F(GrenadeTest, TheGrenadeBurstsOnTouchKnocksOverThoseNearAndIsBackInThePool) {
  const std::size_t idle = Idle("GrenadeBullet");
  ASSERT_GT(idle, 0u);
  ShootingBehavior* gun = Gunner({0, 0, 0});
  Player* near = Participant({2.2f, 0, 0}, "Near");
  Player* far = Participant({6, 0, 0}, "Far");
  // A box 1 thick centred at -0.5 has its top at y = 0, the height at which the participants are
  // placed.
  GameObject::Create("Floor")
      ->AddComponent<BoxCollider>(Vec3(20, 1, 20))
      ->transform()
      .SetPosition({0, -0.5f, 0});
  Frames(2);
  gun->OnShoot();
  GaneralBullet* grenade = Thrown();
  ASSERT_NE(grenade, nullptr);
  EXPECT_TRUE(grenade->isMainPlayer);
  EXPECT_EQ(Idle("GrenadeBullet"), idle - 1);
  EXPECT_FALSE(gun->isShootReady);
  Frames(60);
  EXPECT_EQ(Idle("GrenadeBullet"), idle) << "burst and back";
  // The pointer may still be read here, since a returned grenade is switched off and not
  // destroyed.
  EXPECT_FALSE(grenade->gameObject().activeSelf());
  EXPECT_TRUE(near->isRagdoll);
  EXPECT_FALSE(far->isRagdoll);
}

TEST_F(GrenadeTest, AGrenadeThatTouchesNothingIsBackAfterThreeSecondsWithoutABurst) {
  const std::size_t idle = Idle("GrenadeBullet");
  const std::size_t bursts = Idle("ExplodeFx");
  ShootingBehavior* gun = Gunner({0, 0, 0});
  Frames(2);
  gun->OnShoot();
  GaneralBullet* grenade = Thrown();
  ASSERT_NE(grenade, nullptr);
  // 170 frames are 2.83 s and the 15 below make it 3.08 s, so the two checks stand on either side
  // of the three seconds.
  Frames(170);
  EXPECT_TRUE(grenade->gameObject().activeSelf()) << "still falling at 2.8 s";
  Frames(15);
  EXPECT_FALSE(grenade->gameObject().activeSelf());
  EXPECT_EQ(Idle("GrenadeBullet"), idle);
  EXPECT_EQ(Idle("ExplodeFx"), bursts) << "no burst";
}

}  // namespace
}  // namespace wr
