/*
 * Checks how a match's bots are counted, given league rows, seated in teams and given
 * personalities. The roster functions are called directly, with no frames run. Only the row draws
 * are random, so those tests check properties that hold for any draw instead of exact rows.
 */
#include <gtest/gtest.h>

#include <set>

#include "bots/BotPersonality.h"
#include "bots/BotRoster.h"
#include "platform/core/Random.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class BotRosterTest : public test::EngineTest {};

TEST_F(BotRosterTest, CountFollowsTheMatchMode) {
  struct Row {
    BotRoster::Mode mode;
    int bots;
  };
  // The player takes one of the remaining PvP places, so 50 leave 49 bots; both 1 and 0 leave
  // none, never a negative count.
  const Row rows[] = {
      {{}, 14},
      {{.isTeamGame = true}, 13},
      {{.isOnlyOneBot = true}, 1},
      {{.isPvpActive = true, .numberBotRemain = 50}, 49},
      {{.isPvpActive = true, .numberBotRemain = 1}, 0},
      {{.isPvpActive = true, .numberBotRemain = 0}, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(BotRoster::BotCount(r.mode), r.bots);
}

TEST_F(BotRosterTest, RowsAreDistinctAndNeverThePlayersRow) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    // A tight league makes collisions likely, so the redraw is exercised.
    const int leagueRows = seed % 2 ? 250 : 16;
    std::vector<int> rows = BotRoster::DrawRows(14, leagueRows);
    ASSERT_EQ(rows.size(), 14u);
    std::set<int> unique(rows.begin(), rows.end());
    EXPECT_EQ(unique.size(), rows.size());
    for (int r : rows) {
      EXPECT_GE(r, 0);
      // The last row is the player's, so the highest a bot may get is 248 of 250 rows, or 14 of
      // 16.
      EXPECT_LE(r, leagueRows - 2);
    }
  }
}

// Twenty rows are asked for but only four are free, so the draw has to stop when they run out
// instead of redrawing forever.
TEST_F(BotRosterTest, DrawingEveryFreeRowEndsWithAllOfThem) {
  std::vector<int> rows = BotRoster::DrawRows(20, 5);
  std::set<int> unique(rows.begin(), rows.end());
  EXPECT_EQ(unique, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(BotRosterTest, TeamSplitSeatsSevenASideWithThePlayer) {
  int team0 = 0, team1 = 0;
  for (int slot = 0; slot < 13; ++slot) {
    BotRoster::TeamSeat s = BotRoster::SeatForSlot(slot, 13);
    if (s.team == 0) {
      EXPECT_EQ(s.seat, slot);
      ++team0;
    } else {
      // Team 1 numbers its seats from zero again: slot 6 gets seat 0 and slot 12 gets seat 6.
      EXPECT_EQ(s.seat, slot - 6);
      ++team1;
    }
  }
  EXPECT_EQ(team0 + 1, 7);  // the player joins team 0
  EXPECT_EQ(team1, 7);
}

TEST_F(BotRosterTest, PersonalitiesBySlotAndMatchDraw) {
  struct Row {
    int draw, slot;
    bool smart, silly, special;
  };
  // Slots 0 to 3 each react to their own draws: slot 1 is silly on 2 but plain on 3, slot 2 is
  // special on 4 but not on 5, and slot 3 is smart on 0 but not on 1. Slots 4 and 13 stay plain
  // even on the 0 that makes slot 3 smart.
  const Row rows[] = {
      {9, 0, true, false, false},  {2, 1, false, true, false},  {3, 1, false, false, false},
      {4, 2, false, false, true},  {5, 2, false, false, false}, {0, 3, true, false, false},
      {1, 3, false, false, false}, {0, 4, false, false, false}, {0, 13, false, false, false},
  };
  for (const Row& r : rows) {
    BotPersonality p = BotPersonality::ForSlot(r.draw, r.slot);
    EXPECT_EQ(p.isSmartBot, r.smart) << r.draw << "/" << r.slot;
    EXPECT_EQ(p.isSillyBot, r.silly) << r.draw << "/" << r.slot;
    EXPECT_EQ(p.isSpecialBot, r.special) << r.draw << "/" << r.slot;
  }
}

}  // namespace
}  // namespace wr
