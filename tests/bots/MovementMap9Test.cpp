// The hex-drop strategy (MAP_09): which tile a bot heads for, and how often it looks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bots/MovementMap_9.h"
#include "bots/support/StrategyFixture.h"
#include "maps/HexagonController.h"
#include "platform/physics/Collider.h"

namespace wr {
namespace {

struct TileSpec {
  Vec3 at;  // the top's middle
  bool lit;
};

struct TileChoice {
  const char* name;
  std::vector<TileSpec> tiles;
  int chosen;  // index into `tiles`, -1 for none
};
void PrintTo(const TileChoice& c, std::ostream* os) { *os << c.name; }

// The bots come from the shared fixture and are kinematic, so a case can leave the space under a
// bot empty without the bot dropping out of place.
class HexStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_09);
  }
  // The box is 0.6 high and its object sits 0.3 below the given point, so the top face passes
  // through that point. A spec at y = 0 spans -0.6 to 0.
  GameObject* Tile(const TileSpec& spec) {
    GameObject* g = GameObject::Create("Hexagon");
    g->SetTag("Ground");
    g->transform().SetPosition(spec.at - Vec3(0, 0.3f, 0));
    g->AddComponent<BoxCollider>(Vec3(1.9f, 0.6f, 1.9f));
    // A tile with isActive set counts as lit, meaning already used; the strategy prefers those
    // where it is false.
    g->AddComponent<HexagonController>()->isActive = spec.lit;
    return g;
  }
  static MovementMap_9& Strategy(BotController* bot) { return *bot->GetComponent<MovementMap_9>(); }
};

class HexTileChoice : public HexStrategyTest, public ::testing::WithParamInterface<TileChoice> {};

// The bot stands at the origin facing +z, on a lit tile when the case has one there.
TEST_P(HexTileChoice, HeadsForTheNearestFreshTileAheadThenLooksRound) {
  std::vector<GameObject*> tiles;
  for (const TileSpec& t : GetParam().tiles) tiles.push_back(Tile(t));
  BotController* bot = Bot({0, 0.1f, 0});
  Strategy(bot).FindTarget();
  // The -1 case has to become a null pointer before the cast, because -1 as a size_t would index
  // far past the vector.
  GameObject* expected = GetParam().chosen < 0 ? nullptr : tiles[static_cast<std::size_t>(GetParam().chosen)];
  EXPECT_EQ(bot->target.get(), expected);
}

const Vec3 kTileUnderBot{0, 0, 0};

// The order of preference shows in the numbers. A fresh tile 6 ahead beats one 2 to the side, a
// fresh one 12 ahead is out of reach and leaves the bot its own tile, and with tiles lit at 0, 2
// and 4 it takes the one at 4. The tile at (3.46, -2) is 4 units off and behind, so it is found by
// looking round.
INSTANTIATE_TEST_SUITE_P(
    Tiles, HexTileChoice,
    ::testing::Values(
        TileChoice{"NearestFreshAhead", {{kTileUnderBot, true}, {{0, 0, 2}, false}, {{0, 0, 4}, false}}, 1},
        TileChoice{"PastALitOne", {{kTileUnderBot, true}, {{0, 0, 2}, true}, {{0, 0, 4}, false}}, 2},
        TileChoice{"NotBeyondTenUnits", {{kTileUnderBot, true}, {{0, 0, 12}, false}}, 0},
        TileChoice{"FarthestLitAheadWhenNoneIsFresh",
                   {{kTileUnderBot, true}, {{0, 0, 2}, true}, {{0, 0, 4}, true}},
                   2},
        TileChoice{"RoundAboutWhenNoneIsAhead", {{kTileUnderBot, true}, {{3.46f, 0, -2}, false}}, 1},
        TileChoice{
            "AheadBeforeRoundAbout", {{kTileUnderBot, true}, {{0, 0, 6}, false}, {{2, 0, 0}, false}}, 1},
        TileChoice{"NothingInTheVoid", {}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HexStrategyTest, APlainBotLooksEveryFrameASmartOneAfterItsDelay) {
  Tile({{0, 0, 3}, false});
  BotController* plain = Bot({-0.2f, 0.1f, 0});
  BotController* smart = Bot({0.2f, 0.1f, 0}, true);
  Frames(1);
  EXPECT_TRUE(plain->target);
  EXPECT_FALSE(smart->target);
  Frames(1);
  EXPECT_NEAR(Destination(plain).z, 3, 0.5f) << "goes to it the frame after";
  // Two frames have run already, so this stops about 0.17 s short of the first delay, and the 20
  // frames below end about 0.17 s past it.
  Frames(static_cast<int>((MovementMap_9::kFirstDelaySeconds - 0.2f) * 60));
  EXPECT_FALSE(smart->target);
  Frames(20);
  EXPECT_TRUE(smart->target);
  const float delay = Strategy(smart).delayTime;
  EXPECT_GE(delay, MovementMap_9::kShortestDelay);
  EXPECT_LE(delay, MovementMap_9::kLongestDelay);
}

}  // namespace
}  // namespace wr
