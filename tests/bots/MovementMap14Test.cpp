// The obstacle course's strategy (MAP_14): stage by stage, and a target that is not reached
// within five seconds is given up for a fresh one, so a bot knocked back never chases a point
// behind a hazard for ever.
#include <gtest/gtest.h>

#include "bots/BotController.h"
#include "bots/MovementMap_14.h"
#include "bots/support/StrategyFixture.h"
#include "match/GameManager.h"
#include "match/TargetManager.h"
#include "platform/core/GameObject.h"

namespace wr {
namespace {

class ObstacleCourseStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_14);
    auto* stages = GameObject::Create("Stages")->AddComponent<TargetWithStage>();
    stages->TargetManager = {Points({{-4, 0, 30}, {4, 0, 30}}), Points({{0, 0, 60}})};
    stages->Awake();
    gm->target.targetWithStage = stages;
  }
};

TEST_F(ObstacleCourseStrategyTest, GivesUpAnUnreachedTargetAfterFiveSecondsAndPicksAgain) {
  BotController* bot = Bot({0, 0, 0});  // held in place: it never arrives
  auto* strategy = bot->GetComponent<MovementMap_14>();
  ASSERT_NE(strategy, nullptr);
  Frames(1);
  ASSERT_TRUE(bot->target);
  Frames(static_cast<int>(MovementMap_14::kRetargetSeconds * 60) - 10);
  EXPECT_TRUE(bot->target) << "given up too early";
  Frames(12);
  // Forgotten on the timer and a fresh target of the same stage chosen, its timer full again.
  ASSERT_TRUE(bot->target);
  EXPECT_GT(strategy->resetTargetTime, MovementMap_14::kRetargetSeconds - 0.2f);
  EXPECT_EQ(Destination(bot).z, 30);
}

TEST_F(ObstacleCourseStrategyTest, ArrivalForgetsTheTargetAndTheNextComesFromTheNewStage) {
  BotController* bot = Bot({0, 0, 0});
  Frames(1);
  ASSERT_TRUE(bot->target);
  bot->transform().SetPosition(bot->target->transform().position() + Vec3(0, 0, -0.8f));
  bot->checkStage->currentStage = 1;
  Frames(1);
  EXPECT_FALSE(bot->target);
  Frames(2);
  EXPECT_EQ(Destination(bot), Vec3(0, 0, 60));
}

}  // namespace
}  // namespace wr
