// The two-level strategy (MAP_13): way points 0 to 11 on the top deck, the rest on the floor
// below. Shared behaviours are off.
#include <gtest/gtest.h>

#include <algorithm>

#include "bots/MovementMap_13.h"
#include "bots/support/StrategyFixture.h"
#include "match/NoteListOnMap.h"

namespace wr {
namespace {

// Checks how the two-level strategy picks its next way point and when it lets go of the current
// one. The first suite calls the static NextIndex alone and compares the range of many draws with
// the expected group. The second puts bots in a scene with 16 points and steps Movement by hand,
// or runs frames where the time limit matters. There the index in currentSpawnPos decides the next
// target, and the height of the bot decides which group follows it.
struct NextCase {
  const char* name;
  int current;
  float height;
  int low, high;  // the group the next index is drawn from, both ends included
};

class NextWayPointTest : public ::testing::TestWithParam<NextCase> {};

// Above height -1 the next index stays in the group of the current one; at -1 or lower it comes
// from the other group. Point 15 leads to 12 to 23 at height 0, but to 0 to 11 at height -4.
TEST_P(NextWayPointTest, StaysInItsGroupOnTheDeckAndTakesTurnsFromTheFloorBelow) {
  const NextCase& c = GetParam();
  constexpr int kCount = 24;
  // Both start outside the valid range, so the first draw replaces them.
  int lowest = kCount, highest = -1;
  // Both ends of a group of 12 must turn up for the test to pass. If the draw is even, 400 tries
  // make missing one practically impossible.
  for (int i = 0; i < 400; ++i) {
    const int next = MovementMap_13::NextIndex(c.current, c.height, kCount);
    lowest = std::min(lowest, next);
    highest = std::max(highest, next);
  }
  EXPECT_EQ(lowest, c.low);
  EXPECT_EQ(highest, c.high);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextWayPointTest,
                         ::testing::Values(NextCase{"DeckPointOnTheDeck", 3, 0, 0, 11},
                                           NextCase{"FloorPointOnTheDeck", 15, 0, 12, 23},
                                           NextCase{"FloorPointOnTheFloor", 15, -4, 0, 11},
                                           NextCase{"DeckPointOnTheFloor", 3, -4, 12, 23},
                                           NextCase{"LastDeckPointAtMinusOne", 11, -1, 12, 23},
                                           NextCase{"FirstFloorPointJustAboveMinusOne", 12, -0.9f, 12, 23}),
                         [](const ::testing::TestParamInfo<NextCase>& info) {
                           // GoogleTest builds the test name from this, so case names must be
                           // unique and hold only letters, digits or underscores.
                           return std::string(info.param.name);
                         });

class TwoLevelStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_13);
    gm->noteListOnMap = GameObject::Create("MAP")->AddComponent<NoteListOnMap>();
    // Points 0 to 11 lie at height 0 and 12 to 15 at -4, each with its index as x.
    for (int i = 0; i < 16; ++i) {
      GameObject* p = GameObject::Create("Note");
      p->transform().SetPosition(Vec3(static_cast<float>(i), i < 12 ? 0.f : -4.f, 10));
      gm->noteListOnMap->notes.emplace_back(p);
    }
  }
  GameObject* Note(int i) { return gm->noteListOnMap->notes[static_cast<std::size_t>(i)].get(); }
};

TEST_F(TwoLevelStrategyTest, HeadsForItsWayPointAndChoosesAgainOnlyOnArrival) {
  BotController* bot = Bot({0, -4, 0});
  auto* strategy = bot->GetComponent<MovementMap_13>();
  ASSERT_NE(strategy, nullptr);
  // Replaces the random start, so the first target is known.
  strategy->currentSpawnPos = 14;
  strategy->Movement();
  EXPECT_EQ(bot->target.get(), Note(14));
  strategy->Movement();
  EXPECT_EQ(Destination(bot), Note(14)->transform().position());

  bot->transform().SetPosition(Note(14)->transform().position() + Vec3(0.7f, 0, 0));
  strategy->Movement();
  EXPECT_EQ(bot->target.get(), Note(14)) << "0.7 away is not there yet";
  // At 0.15 the bot has arrived. It stands at height -4 with a floor point current, so the next
  // index must be below 12.
  bot->transform().SetPosition(Note(14)->transform().position() + Vec3(0.15f, 0, 0));
  strategy->Movement();
  EXPECT_FALSE(bot->target);
  EXPECT_LT(strategy->currentSpawnPos, 12) << "from the floor below, back up to the deck";
}

// Bots are bodies: one halted half a unit short of its point, against a bean standing on
// it, has got there too; so has one that has been on its way for too long.
TEST_F(TwoLevelStrategyTest, ABotHeldJustShortOrTooLongMovesOn) {
  BotController* bot = Bot({0, -4, 0});
  auto* strategy = bot->GetComponent<MovementMap_13>();
  strategy->currentSpawnPos = 13;
  strategy->Movement();
  bot->transform().SetPosition(Note(13)->transform().position() + Vec3(0.5f, 0, 0));
  strategy->Movement();
  EXPECT_FALSE(bot->target) << "halted 0.5 short";

  strategy->currentSpawnPos = 2;
  strategy->Movement();
  ASSERT_EQ(bot->target.get(), Note(2));
  // At 60 frames a second this stops half a second before the limit; the 60 frames after it go
  // half a second past.
  Frames(static_cast<int>((MovementMap_13::kGiveUpSeconds - 0.5f) * 60));
  EXPECT_EQ(bot->target.get(), Note(2));
  Frames(60);
  // With deck point 2 current and the bot down at -4, the next draw comes from 12 to 15, so point
  // 2 cannot come straight back.
  EXPECT_NE(bot->target.get(), Note(2)) << "given up";
}

TEST_F(TwoLevelStrategyTest, StartsFromAWayPointDrawnOverAllOfThem) {
  int top = 0, below = 0;
  for (int i = 0; i < 80; ++i) {
    // Read straight after creation, before Movement can change it. With 80 bots, an even draw over
    // 16 points is all but certain to hit both levels.
    const int start = Bot({0, 0, 0})->GetComponent<MovementMap_13>()->currentSpawnPos;
    ASSERT_GE(start, 0);
    ASSERT_LT(start, 16);
    (start < 12 ? top : below)++;
  }
  EXPECT_GT(top, 0);
  EXPECT_GT(below, 0);
}

}  // namespace
}  // namespace wr
