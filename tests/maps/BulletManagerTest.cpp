// The gun's straight shot, handed out by the object pool: whatever ends its flight (a hit,
// scenery in the way, its time running out), the copy is back in its pool.
#include <gtest/gtest.h>

#include "maps/BulletManager.h"
#include "maps/support/ProjectileFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace wr {
namespace {

class BulletTest : public test::ProjectileTest {
 protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    idle = Idle("GunBullet");
    ASSERT_GT(idle, 0u);
  }
  // A shot from `shooter`'s feet raised by 0.5, flying along +x.
  BulletManager* Fire(Player& shooter) {
    GameObject* b = pool->SpawnFormPool("GunBullet", shooter.transform().position() + Vec3(0, 0.5f, 0));
    b->transform().SetRotation(LookRotation(vec3::right));
    auto* bullet = b->GetComponent<BulletManager>();
    bullet->Init(shooter);
    return bullet;
  }
  using ProjectileTest::Idle;
  std::size_t Idle() { return Idle("GunBullet"); }

  std::size_t idle = 0;
};

enum class Ending { Hit, Scenery, Timeout };

struct FlightCase {
  Ending ending;
  float secondsUntilBack;  // the flight is over by then
};

class BulletFlightTest : public BulletTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(BulletFlightTest, EveryFlightEndsWithTheCopyBackInItsPool) {
  Player* shooter = Participant({0, 0, 0}, "Shooter");
  Player* victim = GetParam().ending == Ending::Hit ? Participant({3, 0, 0}, "Victim") : nullptr;
  if (GetParam().ending == Ending::Scenery)
    GameObject::Create("Wall")
        ->AddComponent<BoxCollider>(Vec3(0.5f, 3, 3))
        ->transform()
        .SetPosition({3, 1, 0});
  Frames(1);
  BulletManager* bullet = Fire(*shooter);
  EXPECT_EQ(Idle(), idle - 1);
  Frames(static_cast<int>(GetParam().secondsUntilBack * 60 * 0.5f));
  EXPECT_TRUE(bullet->gameObject().activeSelf()) << "still flying half-way";
  Frames(static_cast<int>(GetParam().secondsUntilBack * 60 * 0.5f) + 3);
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_EQ(Idle(), idle);
  EXPECT_FALSE(shooter->isRagdoll) << "a shot never hits its own shooter";
  if (victim) {
    EXPECT_TRUE(victim->isRagdoll);
    EXPECT_EQ(victim->hitBehavior->rememberTarget.get(), shooter);
  }
}

// At 8 units a second: the victim's capsule at 3 - 0.4, the wall's face at 2.75.
INSTANTIATE_TEST_SUITE_P(Endings, BulletFlightTest,
                         ::testing::Values(FlightCase{Ending::Hit, 2.6f / 8},
                                           FlightCase{Ending::Scenery, 2.75f / 8},
                                           FlightCase{Ending::Timeout, BulletManager::kLifeSeconds}));

TEST_F(BulletTest, AShotArmsOnlyAfterATenthOfASecond) {
  Player* shooter = Participant({0, 0, 0}, "Shooter");
  Player* close = Participant({0.6f, 0, 0}, "Close");
  Frames(1);
  BulletManager* bullet = Fire(*shooter);
  Frames(4);  // through the close one's capsule, not yet armed
  EXPECT_FALSE(close->isRagdoll);
  EXPECT_TRUE(bullet->gameObject().activeSelf());
}

TEST_F(BulletTest, AReturnedCopyFliesAfreshWhenHandedOutAgain) {
  Player* shooter = Participant({0, 0, 0}, "Shooter");
  Frames(1);
  for (std::size_t i = 0; i < idle; ++i) Fire(*shooter);
  EXPECT_EQ(pool->SpawnFormPool("GunBullet", vec3::zero), nullptr) << "every copy is out";
  Frames(static_cast<int>(BulletManager::kLifeSeconds * 60) + 3);
  EXPECT_EQ(Idle(), idle);
  BulletManager* again = Fire(*shooter);
  EXPECT_TRUE(again->isActive);
  EXPECT_FALSE(again->isAllowExplode);
  EXPECT_FLOAT_EQ(again->timeDestroy, BulletManager::kLifeSeconds);
}

}  // namespace
}  // namespace wr
