// The candy cannon: it fires on its own clock once the round runs, the candy comes from the
// pool, knocks back whoever it meets and goes back after 3 s; its mount rises and sinks.
#include <gtest/gtest.h>

#include "maps/CandyBulletController.h"
#include "maps/CannonController.h"
#include "maps/CannonMove.h"
#include "maps/support/ProjectileFixture.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"

namespace wr {
namespace {

// Sets up a GameManager and a cannon at z 10 next to the projectile pool, and reads shots from the
// pool: a candy in flight is one idle copy fewer. The tests either let the cannon's clock run
// under isGameStart or call Event_Shoot to get one candy at a known moment. The mount test uses
// only a bare object with CannonMove.
class CandyCannonTest : public test::ProjectileTest {
 protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    Frames(1);
    // A player that came with the manager is removed, so that only participants placed by a test
    // can be in the way.
    if (gm->player) GameObject::Destroy(&gm->player->gameObject());
    cannon = Instantiate("CandyCannon", {0, 0.9f, 10})->GetComponent<CannonController>();
    ASSERT_NE(cannon, nullptr);
    idle = Idle("CandyBullet");
    ASSERT_GT(idle, 0u);
  }
  // Returns the first active candy, so it names a particular shot only while a single one is out;
  // null when none is.
  CandyBulletController* Flying() {
    for (CandyBulletController* c : pool->GetComponentsInChildren<CandyBulletController>())
      if (c->gameObject().activeSelf()) return c;
    return nullptr;
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }

  GameManager* gm = nullptr;
  CannonController* cannon = nullptr;
  std::size_t idle = 0;
};

TEST_F(CandyCannonTest, TheCannonWaitsForTheRoundThenFiresEveryThreeToSevenSeconds) {
  EXPECT_GE(cannon->timeToShoot, 3.f);
  EXPECT_LE(cannon->timeToShoot, 7.f);
  // Longer than the longest wait of 7 s, so a clock that ran before the round would have fired by
  // now.
  Seconds(8);
  EXPECT_EQ(Idle("CandyBullet"), idle) << "held before the round";
  gm->isGameStart = true;
  int shots = 0;
  for (int f = 0; f < 60 * 30; ++f) {
    // Compared frame by frame, because candies go back to the pool during the 30 s and a single
    // comparison at the end would miss them.
    const std::size_t before = Idle("CandyBullet");
    Frames(1);
    if (Idle("CandyBullet") < before) ++shots;
  }
  // Integer division makes the bounds 3 and 11, a little wider than the 4 to 10 shots that steady
  // waits of 7 s or 3 s would give.
  EXPECT_GE(shots, 30 / 8);
  EXPECT_LE(shots, 30 / 3 + 1);
}

TEST_F(CandyCannonTest, ACandyFliesBackwardsKnocksBackWhoeverItMeetsAndReturnsAfterThreeSeconds) {
  Player* victim = Participant({0, 0, 4}, "Victim");
  Frames(2);
  cannon->Event_Shoot();
  CandyBulletController* candy = Flying();
  ASSERT_NE(candy, nullptr);
  EXPECT_EQ(Idle("CandyBullet"), idle - 1);
  Seconds(0.3f);
  int shown = 0;
  for (const Ref<GameObject>& look : candy->candyModes) shown += look->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1) << "one look at a time";
  // The limit is 10 - 3.75 = 6.25, the distance for 0.25 s at 15 units a second, although 0.3 s
  // have run.
  EXPECT_LT(candy->transform().position().z, 10 - 15 * 0.25f) << "along the world's back vector";
  Seconds(0.4f);
  EXPECT_TRUE(victim->isRagdoll);
  EXPECT_LT(victim->rb->velocity().z, -1.f) << "thrown the way the candy flies";
  // The waits add up to 0.2 s more than the candy's life.
  Seconds(CandyBulletController::kLifeSeconds - 0.5f);
  EXPECT_FALSE(candy->gameObject().activeSelf());
  EXPECT_EQ(Idle("CandyBullet"), idle);
}

TEST_F(CandyCannonTest, TheMountSinksToMinusSixAndComesBack) {
  GameObject* mount = GameObject::Create("Mount");
  mount->transform().SetPosition({0, 1, 0});
  mount->AddComponent<CannonMove>();
  Seconds(CannonMove::kSeconds);
  EXPECT_NEAR(mount->transform().position().y, CannonMove::kDepth, 0.05f);
  Seconds(CannonMove::kSeconds);
  EXPECT_NEAR(mount->transform().position().y, 1, 0.05f);
}

}  // namespace
}  // namespace wr
