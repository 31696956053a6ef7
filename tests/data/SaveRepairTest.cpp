/*
 * Checks RepairDatabase, which mends a tree in place and returns one text for each mend, so an
 * empty list means the save was sound. The tests start from WholeSave, break chosen parts and then
 * check both the mended values and the untouched ones. HoldsNoProgress is checked as the test for
 * a save with nothing worth keeping.
 */
#include <gtest/gtest.h>

#include "data/Catalogues.h"
#include "data/SaveRepair.h"

namespace wr {
namespace {

// The counts of skins, pets and daily quests, in that order. Ids start at 0, so 24 is the first
// skin id out of range.
const SaveBounds kBounds{24, 6, 5};

DataBase WholeSave() {
  DataBase d = DefaultDatabase::Get();
  // Rivals get the names R0 to R248, which tell saved rows from built-in ones. Writing the
  // condition as i + 1 avoids an unsigned underflow on an empty list.
  for (std::size_t i = 0; i + 1 < d.leaderboard.size(); ++i)
    d.leaderboard[i] = {int(i), "R" + std::to_string(i), 3};
  d.leaderboard.back() = {249, "Me", 40};
  return d;
}

TEST(SaveRepair, AWholeSaveIsLeftAsItIs) {
  DataBase d = WholeSave();
  EXPECT_TRUE(RepairDatabase(d, DefaultDatabase::Get(), kBounds).empty());
  EXPECT_EQ(d, WholeSave());
}

// The player's row is found by its id wherever it sits; the rivals keep their order.
TEST(SaveRepair, TheLeagueKeepsItsRowsAndGetsThePlayerLast) {
  DataBase d = WholeSave();
  Leaderboard me = d.leaderboard.back();
  d.leaderboard.pop_back();
  d.leaderboard.erase(d.leaderboard.begin() + 10, d.leaderboard.end());
  // The league is now R0, R1, Me, R2 to R9, which makes 11 rows. The repair must move Me to the
  // end and fill places 10 to 248.
  d.leaderboard.insert(d.leaderboard.begin() + 2, me);
  ASSERT_FALSE(RepairDatabase(d, DefaultDatabase::Get(), kBounds).empty());
  ASSERT_EQ(d.leaderboard.size(), 250u);
  EXPECT_EQ(d.leaderboard.back(), me);
  EXPECT_EQ(d.leaderboard[2].namePlayer, "R2") << "rivals close up in order";
  EXPECT_EQ(d.leaderboard[9].namePlayer, "R9");
  EXPECT_EQ(d.leaderboard[10].namePlayer, DefaultDatabase::Get().leaderboard[10].namePlayer)
      << "missing rivals come from the built-in league";
  for (std::size_t i = 0; i < d.leaderboard.size(); ++i) EXPECT_EQ(d.leaderboard[i].playerId, int(i));
}

TEST(SaveRepair, AnOverlongLeagueKeepsTheFirstRivalsAndThePlayer) {
  DataBase d = WholeSave();
  Leaderboard me = d.leaderboard.back();
  d.leaderboard.pop_back();
  // With the player that makes 249 + 30 + 1 = 280 rows, so the 30 extra rivals have to go.
  for (int i = 0; i < 30; ++i) d.leaderboard.push_back({300 + i, "Extra", 1});
  d.leaderboard.push_back(me);
  RepairDatabase(d, DefaultDatabase::Get(), kBounds);
  ASSERT_EQ(d.leaderboard.size(), 250u);
  EXPECT_EQ(d.leaderboard[248].namePlayer, "R248");
  EXPECT_EQ(d.leaderboard.back().namePlayer, "Me");
}

TEST(SaveRepair, ValuesOutOfRangeAreMendedAndTheRestKept) {
  DataBase d = WholeSave();
  playerInfo& p = d.playerInfo;
  p.skinSellectedId = 24;
  p.petSellectedId = -1;
  p.stepPlay = 14;
  p.money = -1;
  p.gem = 77;
  p.questDataInfo.skinWeekly = -3;
  p.questDataInfo.questDailyClaimed = {true};
  d.leaderboard[5].score = -2;
  std::vector<std::string> mends = RepairDatabase(d, DefaultDatabase::Get(), kBounds);
  // One mend for each of the seven bad values; the gem of 77 is in range and adds none.
  EXPECT_EQ(mends.size(), 7u);
  const playerInfo& defaults = DefaultDatabase::Get().playerInfo;
  EXPECT_EQ(p.skinSellectedId, defaults.skinSellectedId);
  EXPECT_EQ(p.petSellectedId, 0);
  EXPECT_EQ(p.stepPlay, 13);
  EXPECT_EQ(p.money, 0);
  EXPECT_EQ(p.gem, 77);
  EXPECT_EQ(p.questDataInfo.skinWeekly, defaults.questDataInfo.skinWeekly);
  // The saved claim stays first, and the list is filled with false up to the five quests in
  // kBounds.
  EXPECT_EQ(p.questDataInfo.questDailyClaimed, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(d.leaderboard[5].score, 0);
}

TEST(SaveRepair, AMissingPlayerRecordComesFromTheDefaults) {
  DataBase d = WholeSave();
  d.playerInfo = {};
  // The record is empty, but the league rows still count as progress, so the save is repaired
  // rather than replaced.
  EXPECT_FALSE(HoldsNoProgress(d));
  RepairDatabase(d, DefaultDatabase::Get(), kBounds);
  EXPECT_EQ(d.playerInfo, DefaultDatabase::Get().playerInfo);
  EXPECT_EQ(d.leaderboard, WholeSave().leaderboard);
  EXPECT_TRUE(HoldsNoProgress(DataBase{}));
}

}  // namespace
}  // namespace wr
