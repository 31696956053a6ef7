// The junkyard strategy (MAP_07): roam map points 2 and up, drawn at random.
#include <gtest/gtest.h>

#include <set>

#include "bots/MovementMap_7.h"
#include "bots/support/StrategyFixture.h"

namespace wr {
namespace {

// Checks how a bot draws a map point, walks to it and lets it go, either on arrival or when time
// runs out. The fixture leaves the point list empty, so each test fills gm->itemPosList before it
// creates the bot. The strategy remembers its goal as an index into that list, with kNoPoint for
// none, and counts resetTargetTime down towards a new draw.
class RoamStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_07);
  }
  static MovementMap_7& Strategy(BotController* bot) { return *bot->GetComponent<MovementMap_7>(); }
};

struct RoamCase {
  int points;
  std::set<int> drawn;  // every index a bot may head for
};
void PrintTo(const RoamCase& c, std::ostream* os) { *os << c.points << " points"; }

class RoamPoints : public RoamStrategyTest, public ::testing::WithParamInterface<RoamCase> {};

TEST_P(RoamPoints, DrawsEveryPointFromTheThirdOnAndNoOther) {
  for (int i = 0; i < GetParam().points; ++i) gm->itemPosList.push_back(Vec3(10.f * i, 0, 5));
  BotController* bot = Bot({0, 0, 0});
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // The point held is not cleared between calls, so each call must draw anew even when a goal is
    // already set.
    Strategy(bot).FindTarget();
    seen.insert(Strategy(bot).targetPoint);
  }
  EXPECT_EQ(seen, GetParam().drawn);
}

// Indexes 0 and 1 are never drawn, so lists of 0 and 2 points both give kNoPoint, 3 points leave
// only index 2, and 6 leave 2 to 5.
INSTANTIATE_TEST_SUITE_P(Lists, RoamPoints,
                         ::testing::Values(RoamCase{0, {MovementMap_7::kNoPoint}},
                                           RoamCase{2, {MovementMap_7::kNoPoint}}, RoamCase{3, {2}},
                                           RoamCase{6, {2, 3, 4, 5}}));

struct ArrivalCase {
  float distance;
  bool forgotten;
};
void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.distance << " away"; }

class RoamArrival : public RoamStrategyTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(RoamArrival, GoesToItsPointAndForgetsItWithinOneUnit) {
  // Two fillers take indexes 0 and 1, which makes the point under test index 2, the lowest one a
  // bot may head for.
  gm->itemPosList = {{0, 0, 0}, {0, 0, 0}, {GetParam().distance, 0, 0}};
  BotController* bot = Bot({0, 0, 0});
  Strategy(bot).targetPoint = 2;
  Strategy(bot).Movement();
  EXPECT_EQ(Strategy(bot).targetPoint == MovementMap_7::kNoPoint, GetParam().forgotten);
  if (!GetParam().forgotten) {
    EXPECT_EQ(Destination(bot), gm->itemPosList[2]);
  }
}

// The values 0.99 and 1.01 close in on the limit of one unit from both sides; exactly 1 is left
// open.
INSTANTIATE_TEST_SUITE_P(Distances, RoamArrival,
                         ::testing::Values(ArrivalCase{0.5f, true}, ArrivalCase{0.99f, true},
                                           ArrivalCase{1.01f, false}, ArrivalCase{8, false}));

TEST_F(RoamStrategyTest, APointNotReachedInTimeIsGivenUp) {
  gm->itemPosList = {{0, 0, 0}, {0, 0, 0}, {30, 0, 0}, {-30, 0, 0}};
  BotController* bot = Bot({0, 0, 0});  // held in place: never arrives
  Frames(1);
  const int first = Strategy(bot).targetPoint;
  ASSERT_GE(first, 2);
  Frames(static_cast<int>((MovementMap_7::kRetargetSeconds - 0.5f) * 60));
  EXPECT_EQ(Strategy(bot).targetPoint, first);
  // Half a second before the limit about 0.5 should be left on the timer, hence below 1.
  EXPECT_LT(Strategy(bot).resetTargetTime, 1.f);
  Frames(60);
  // Reads the timer instead of the index, because the new draw has only points 2 and 3 to pick
  // from and may well repeat the old one. Half a second after the restart the timer stands near
  // the limit minus 0.5, above the bound.
  EXPECT_GT(Strategy(bot).resetTargetTime, MovementMap_7::kRetargetSeconds - 1.f) << "a point drawn afresh";
}

}  // namespace
}  // namespace wr
