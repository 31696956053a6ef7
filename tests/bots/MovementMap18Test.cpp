// The tower map's strategy (MAP_18): look round the tower under the bot, jump to the first
// neighbour up to 1 higher, else walk to the last one of the same height; never step down.
#include <gtest/gtest.h>

#include "bots/MovementMap_18.h"
#include "bots/support/StrategyFixture.h"
#include "maps/M18_Tower.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"

namespace wr {
namespace {

class TowerStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_18);
  }
  // A bare tower whose top is at `height`.
  M18_Tower* Tower(Vec3 at) {
    GameObject* g = GameObject::Create("Tower");
    g->SetTag("M18_Tower");
    g->transform().SetPosition(at);
    auto* tower = g->AddComponent<M18_Tower>();
    tower->centerPos = GameObject::Create("CenterPos", &g->transform());
    tower->centerPos->transform().SetPosition(at);
    return tower;
  }
  // A bot standing on a tower at height 0 with neighbours at the given heights, 2.4 apart.
  BotController* BotAmong(const std::vector<float>& heights) {
    here = Tower({0, 0, 0});
    for (std::size_t i = 0; i < heights.size(); ++i)
      around.push_back(Tower({2.4f * static_cast<float>(i + 1), heights[i], 0}));
    for (M18_Tower* t : around) here->towerAroundList.emplace_back(t);
    BotController* bot = Bot({0, 0, 0});
    Stand(bot, here);
    return bot;
  }
  static void Stand(BotController* bot, M18_Tower* tower) {
    Collision contact;
    contact.gameObject = &tower->gameObject();
    Strategy(bot).OnCollisionEnter(contact);
  }
  static MovementMap_18& Strategy(BotController* bot) { return *bot->GetComponent<MovementMap_18>(); }

  M18_Tower* here = nullptr;
  std::vector<M18_Tower*> around;
};

struct SearchCase {
  std::vector<float> heights;  // neighbours' tops, the bot's own at 0
  std::vector<int> sunk;       // neighbours the syrup has reached
  int chosen;                  // -1: nothing
  bool jump;
};

class TowerSearchTest : public TowerStrategyTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(TowerSearchTest, TheSearchTakesTheFirstStepUpElseTheLastLevelOneAndNeverALowerOne) {
  const SearchCase& c = GetParam();
  BotController* bot = BotAmong(c.heights);
  for (int i : c.sunk) around[static_cast<std::size_t>(i)]->isSunk = true;
  Strategy(bot).FindTarget();
  if (c.chosen < 0) {
    EXPECT_FALSE(bot->target);
  } else {
    EXPECT_EQ(bot->target.get(), around[static_cast<std::size_t>(c.chosen)]->centerPos.get());
  }
  EXPECT_EQ(Strategy(bot).isJumpNear, c.jump);
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, TowerSearchTest,
    ::testing::Values(SearchCase{{0, 0.5f, 0.25f}, {}, 1, true},       // the first one up, not the last
                      SearchCase{{1.f, 0.25f}, {}, 0, true},           // up by exactly 1 still counts
                      SearchCase{{1.25f, 0, -0.5f, 0}, {}, 3, false},  // too high: the last level one
                      SearchCase{{0.5f, 0.75f}, {0}, 1, true},         // a sunk tower is skipped
                      SearchCase{{0, 0}, {1}, 0, false},               // ... a level one too
                      SearchCase{{-0.25f, -1.f}, {}, -1, false}));     // lower ones are never chosen

TEST_F(TowerStrategyTest, ATargetThatSankBelowTheBotIsDropped) {
  BotController* bot = BotAmong({0});
  Strategy(bot).FindTarget();
  ASSERT_EQ(bot->target.get(), around[0]->centerPos.get());
  here->transform().SetPosition({0, 0.25f, 0});  // the bot's own tower rose a step
  bot->transform().SetPosition({0, 0.25f, 0});
  Strategy(bot).timeToCheck = 10;
  Strategy(bot).Movement();
  EXPECT_FALSE(bot->target);
  EXPECT_TRUE(bot->ai->isStopped());
}

TEST_F(TowerStrategyTest, OnlyTheTowerUnderTheFeetBecomesTheCurrentOne) {
  BotController* bot = BotAmong({0.75f});
  Stand(bot, around[0]);  // brushing the side of the higher one
  EXPECT_EQ(Strategy(bot).currentTower.get(), here);
  bot->transform().SetPosition({2.4f, 0.75f, 0});
  Stand(bot, around[0]);
  EXPECT_EQ(Strategy(bot).currentTower.get(), around[0]);
}

TEST_F(TowerStrategyTest, TheJumpComesWithinTwoOfTheHigherTowerFacingIt) {
  BotController* bot = BotAmong({0.5f});
  Strategy(bot).FindTarget();
  ASSERT_TRUE(Strategy(bot).isJumpNear);
  bot->transform().SetPosition({-0.5f, 0, 0});
  Strategy(bot).Movement();
  EXPECT_TRUE(bot->isGround) << "2.9 away: walk on";
  EXPECT_FLOAT_EQ(Destination(bot).x, 2.4f);
  bot->transform().SetPosition({0.5f, 0, 0});
  bot->transform().SetRotation(LookRotation(-vec3::right));
  Strategy(bot).Movement();
  EXPECT_FALSE(bot->isGround) << "took off";
  EXPECT_LT(Distance(bot->transform().forward(), vec3::right), 0.01f);
  EXPECT_FALSE(Strategy(bot).isJumpNear);
  EXPECT_FLOAT_EQ(Strategy(bot).timeToMove, MovementMap_18::kJumpPlanSeconds);
}

TEST_F(TowerStrategyTest, AJumpPlanNotDoneInThreeSecondsJumpsAnyway) {
  BotController* bot = BotAmong({0.5f});
  Strategy(bot).FindTarget();
  bot->transform().SetPosition({-6, 0, 0});  // far, as if held up; the controller steers each frame
  Frames(170);
  EXPECT_TRUE(Strategy(bot).isJumpNear) << "not before 3 s";
  Frames(20);
  EXPECT_FALSE(Strategy(bot).isJumpNear);
  EXPECT_FALSE(bot->isGround);
}

}  // namespace
}  // namespace wr
