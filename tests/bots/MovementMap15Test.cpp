// The wall map's strategy (MAP_15): head for a point the moving walls leave safe, never
// steer in the air, and stand still once there. Shared behaviours are off.
#include <gtest/gtest.h>

#include "bots/MovementMap_15.h"
#include "bots/support/StrategyFixture.h"
#include "maps/MapManager_15.h"
#include "maps/WallMomentManager.h"
#include "match/NoteListOnMap.h"

namespace wr {
namespace {

// Checks one step of the wall map's strategy for a bot with or without a target, on the ground or
// in the air, near or far. The fixture offers a single safe point, so whatever the strategy draws,
// the target is known. Each case places the bot, stops its agent, calls Movement once and looks at
// whether the agent was set going.
struct WallStrategyCase {
  const char* name;
  bool hasTarget;
  bool grounded;
  Vec3 botAt;
  bool expectMoving;  // heading for the target, rather than standing still
};

class WallStrategyTest : public test::MovementMapTest,
                         public ::testing::WithParamInterface<WallStrategyCase> {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_15);
    walls = GameObject::Create("Walls")->AddComponent<WallMomentManager>();
    // Has to be in place before a bot is made, because the test expects the strategy to hold the
    // wall manager as soon as it exists.
    gm->gameObject().AddComponent<MapManager_15>()->wallMomentManager = walls;
    GameObject* group = GameObject::Create("SafeLane");
    auto* safe = group->AddComponent<ListNoteManager>();
    safePoint = GameObject::Create("Note", &group->transform());
    safePoint->transform().SetPosition(kSafe);
    safe->noteTransform.emplace_back(safePoint);
    walls->SetNoteSafe({safe});
  }
  static constexpr Vec3 kSafe{6, 0, 0};
  WallMomentManager* walls = nullptr;
  GameObject* safePoint = nullptr;
};

TEST_P(WallStrategyTest, ChoosesASafePointAndOnlyWalksToItOnTheGround) {
  const WallStrategyCase& c = GetParam();
  BotController* bot = Bot(c.botAt);
  auto* strategy = bot->GetComponent<MovementMap_15>();
  ASSERT_NE(strategy, nullptr);
  EXPECT_EQ(strategy->wallMomentManager.get(), walls);
  if (c.hasTarget) bot->target = safePoint;
  bot->isGround = c.grounded;
  // Stopped beforehand, so an agent found moving afterwards can only have been started by
  // Movement.
  bot->ai->Stop();
  strategy->Movement();
  EXPECT_EQ(bot->target.get(), safePoint) << "the only safe point";
  EXPECT_EQ(!bot->ai->isStopped(), c.expectMoving);
  if (c.expectMoving) {
    EXPECT_EQ(Destination(bot), kSafe);
  }
}

// Without a target, one call only chooses and the agent stays stopped. The last two cases enclose
// the arrival distance: 0.15 from the point at x 6 still walks, 0.05 stands still.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallStrategyTest,
    ::testing::Values(WallStrategyCase{"NoTargetChoosesFirst", false, true, {0, 0, 0}, false},
                      WallStrategyCase{"FarOnTheGroundWalks", true, true, {0, 0, 0}, true},
                      WallStrategyCase{"InTheAirStops", true, false, {0, 0, 0}, false},
                      WallStrategyCase{"JustOutsideArrivalWalks", true, true, {6.15f, 0, 0}, true},
                      WallStrategyCase{"ArrivedStandsStill", true, true, {6.05f, 0, 0}, false}),
    [](const ::testing::TestParamInfo<WallStrategyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr
