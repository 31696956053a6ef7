// The gem mine strategy (MAP_04): keep clear of the danger point, carry a full load home, swing
// at the mine when within reach, else head for the nearest digging spot. Shared behaviours
// are off, so every move is the strategy's.
#include <gtest/gtest.h>

#include "bots/MovementMap_4.h"
#include "bots/support/StrategyFixture.h"
#include "maps/SetGemManager.h"

namespace wr {
namespace {

const Vec3 kStrategyDanger(20, 0, 0), kStrategyHome(0, 0, -20), kStrategyMine(0, 0, 20);

class GemStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_04);
    gm->mapMechanism.isMinnerGame = true;
    gm->itemPosList = {kStrategyDanger, kStrategyHome, kStrategyMine};
    while (gm->itemPosList.size() < 12) gm->itemPosList.push_back({-30, 0, 0});
    // Digging spots 12 to 19 round the mine; 12 and 13 lie equally near the south side.
    for (Vec3 d : {Vec3(-2, 0, -2), Vec3(2, 0, -2), Vec3(0, 0, 2), Vec3(-2, 0, 0), Vec3(2, 0, 0),
                   Vec3(0, 0, 3), Vec3(-3, 0, 0), Vec3(3, 0, 0)})
      gm->itemPosList.push_back(kStrategyMine + d);
  }
  struct Miner {
    BotController* bot;
    MovementMap_4* strategy;
    SetGemManager* carrier;
  };
  Miner MinerAt(Vec3 at) {
    BotController* bot = Bot(at);
    auto* carrier = bot->gameObject().AddComponent<SetGemManager>();
    auto* strategy = bot->GetComponent<MovementMap_4>();
    strategy->Init();  // finds the carrier added after the bot was set up
    return {bot, strategy, carrier};
  }
};

struct MoveCase {
  const char* name;
  Vec3 at;
  bool full;
  Vec3 expectedDestination;
  bool expectSwing;
};

class GemMoveTest : public GemStrategyTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(GemMoveTest, TheStrategyPicksItsMoveByPriority) {
  const MoveCase& c = GetParam();
  Miner m = MinerAt(c.at);
  m.carrier->isFull = c.full;
  m.strategy->digSpot = 15;
  m.strategy->Movement();
  EXPECT_EQ(m.carrier->isActive, c.expectSwing);
  if (!c.expectSwing) {
    EXPECT_EQ(Destination(m.bot), c.expectedDestination);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Priorities, GemMoveTest,
    ::testing::Values(
        // Near the danger even a full load waits: flee to the point mirrored through the middle.
        MoveCase{"FleesTheDangerFirst", kStrategyDanger + Vec3(0, 0, 5), true, -kStrategyDanger, false},
        // A full load goes home, even standing at the mine.
        MoveCase{"FullGoesHome", kStrategyMine + Vec3(0, 0, -2), true, kStrategyHome, false},
        MoveCase{"SwingsWithinReach", kStrategyMine + Vec3(0, 0, -2), false, {}, true},
        MoveCase{"WalksToItsSpot", vec3::zero, false, kStrategyMine + Vec3(-2, 0, 0), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GemStrategyTest, FleeingForgetsTheSpot) {
  Miner m = MinerAt(kStrategyDanger + Vec3(0, 0, 5));
  m.strategy->digSpot = 15;
  m.strategy->Movement();
  EXPECT_EQ(m.strategy->digSpot, -1);
}

TEST_F(GemStrategyTest, ChoosesTheNearestSpotAndTiesToTheLowerNumber) {
  Miner m = MinerAt(kStrategyMine + Vec3(0, 0, -10));
  m.strategy->Movement();
  EXPECT_EQ(m.strategy->digSpot, 12);
  Miner east = MinerAt(kStrategyMine + Vec3(10, 0, 0));
  east.strategy->Movement();
  EXPECT_EQ(east.strategy->digSpot, 19);
}

TEST_F(GemStrategyTest, AMidSwingBotWaitsForTheSwingToLand) {
  Miner m = MinerAt(kStrategyMine + Vec3(0, 0, -2));
  m.strategy->Movement();
  ASSERT_TRUE(m.carrier->isActive);
  m.carrier->swingTime = 0.3f;
  m.strategy->Movement();
  EXPECT_FLOAT_EQ(m.carrier->swingTime, 0.3f);  // no fresh swing over the running one
}

}  // namespace
}  // namespace wr
