// The strategies of the creature hunt (MAP_01) and the stage race (MAP_12), with the shared
// behaviours switched off so every destination comes from the strategy.
#include <gtest/gtest.h>

#include "bots/BotController.h"
#include "bots/MovementMap_1.h"
#include "bots/MovementMap_12.h"
#include "bots/support/StrategyFixture.h"
#include "match/GameManager.h"
#include "match/TargetManager.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace {

using test::MovementMapTest;

TEST_F(MovementMapTest, CreatureHuntRatesAndSpeedsByPersonality) {
  StartMap(MapID::MAP_01);
  struct Row {
    bool smart, silly;
    int pouch, follow;
  };
  // Silliness alone moves the rates, from 5 and 5 to 9 and 7; a smart bot keeps the plain ones and
  // differs in its speed, which is checked as a range.
  for (Row r : {Row{false, false, 5, 5}, Row{false, true, 9, 7}, Row{true, false, 5, 5}}) {
    BotController* bot = Bot({0, 0, 0}, r.smart, r.silly);
    EXPECT_EQ(bot->ratePouch, r.pouch);
    EXPECT_EQ(bot->rateFollowPlayer, r.follow);
    if (r.smart) {
      EXPECT_GE(bot->ai->speed, 3.3f);
      EXPECT_LE(bot->ai->speed, 3.6f);
    }
  }
}

// The creatures stand 10, 3 and 6 units away, so the one at 3 is taken first and the one at 6 must
// win once it is gone.
TEST_F(MovementMapTest, SmartHunterGoesForTheNearestCreatureAndRechoosesWhenItIsGone) {
  StartMap(MapID::MAP_01);
  TargetManager* creatures = Points({{10, 0, 0}, {0, 0, 3}, {-6, 0, 0}});
  gm->target.targetManager = creatures;
  BotController* bot = Bot({0, 0, 0}, true);
  // One frame to choose the creature and one to head for it.
  Frames(2);
  ASSERT_TRUE(bot->target);
  EXPECT_EQ(bot->target->transform().position(), Vec3(0, 0, 3));
  EXPECT_EQ(Destination(bot), Vec3(0, 0, 3));

  GameObject::Destroy(bot->target.get());
  Frames(3);  // gone at the end of the first, chosen anew in the second, headed for in the third
  ASSERT_TRUE(bot->target);
  EXPECT_EQ(Destination(bot), Vec3(-6, 0, 0));
}

TEST_F(MovementMapTest, CarrierHeadsForItsDropPoint) {
  StartMap(MapID::MAP_01);
  gm->target.targetManager = Points({{10, 0, 0}});
  gm->itemPosList = {{2, 0, 0}, {-2, 0, 0}, {0, 0, 2}};
  BotController* bot = Bot({0, 0, 8});
  Frames(1);
  auto* strategy = bot->GetComponent<MovementMap_1>();
  ASSERT_NE(strategy, nullptr);
  // Set by hand in place of a real catch. The lone creature stands at (10, 0, 0), away from the
  // drop points, so a carrier still hunting would fail the check.
  bot->isGrab = true;
  Frames(1);
  // The strategy picks its drop point by randomValue, so the test reads the index back instead of
  // expecting a fixed point.
  EXPECT_EQ(Destination(bot), gm->itemPosList[static_cast<std::size_t>(strategy->randomValue)]);
}

class StageRaceTest : public MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_12);
    GameObject* course = GameObject::Create("Stages");
    stages = course->AddComponent<TargetWithStage>();
    // One group per stage, indexed by currentStage: stage 0 leads to z = 20 and stage 1 to z = 40.
    stages->TargetManager = {Points({{0, 0, 20}}), Points({{0, 0, 40}})};
    // Called by hand so that it runs with the groups in place, since they are assigned after the
    // component was added.
    stages->Awake();
    gm->target.targetWithStage = stages;
  }
  TargetWithStage* stages = nullptr;
};

TEST_F(StageRaceTest, HeadsForATargetOfItsCurrentStage) {
  BotController* bot = Bot({0, 0, 0});
  Frames(2);
  EXPECT_EQ(Destination(bot), Vec3(0, 0, 20));
  // The old target is dropped together with the stage change, so the next choice has to come from
  // the new stage.
  bot->target.Reset();
  bot->checkStage->currentStage = 1;
  Frames(2);
  EXPECT_EQ(Destination(bot), Vec3(0, 0, 40));
}

TEST_F(StageRaceTest, ForgetsATargetOnArrivalOrAfterFiveSecondsAndWaitsWhileCrossing) {
  BotController* bot = Bot({0, 0, 0});
  Frames(1);
  ASSERT_TRUE(bot->target);
  // This is 0.8 short of the target at z = 20, near enough to count as arrival.
  bot->transform().SetPosition({0, 0, 19.2f});
  Frames(1);
  EXPECT_FALSE(bot->target);

  Frames(1);
  ASSERT_TRUE(bot->target);
  // While this is set no new target may be chosen; three frames pass where one was enough before.
  bot->isQuestStatus = true;
  bot->target.Reset();
  Frames(3);
  EXPECT_FALSE(bot->target);

  bot->isQuestStatus = false;
  // Back to 20 units away, so arrival cannot clear the target and the timer is what gets tested.
  bot->transform().SetPosition({0, 0, 0});
  Frames(1);
  ASSERT_TRUE(bot->target);
  auto* strategy = bot->GetComponent<MovementMap_12>();
  // Half a second is left on the countdown here. The next 60 frames carry it through zero and
  // restart it, leaving about half a second less than the full time.
  Frames(static_cast<int>((MovementMap_12::kRetargetSeconds - 0.5f) * 60));
  EXPECT_LT(strategy->resetTargetTime, 1.f);
  Frames(60);
  EXPECT_GT(strategy->resetTargetTime, MovementMap_12::kRetargetSeconds - 1.f);
}

}  // namespace
}  // namespace wr
