#include <gtest/gtest.h>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"

namespace wr {
namespace {

// A tree where every field differs from its zero value.
DataBase EveryFieldSet() {
  DataBase d;
  playerInfo& p = d.playerInfo;
  p = {3,
       2,
       4,
       -5,
       1234,
       7,
       true,
       true,
       13,
       {{0, true}, {1, false}, {5, true}},
       {true, false, true, true, 1920, 1080, true},
       {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}},
       {{0, true}, {1, false}},
       {"12/22/2026 09:30:00",
        "12/23/2026 00:00:01",
        42,
        9,
        {true, false, true, false, true},
        {false, true, false, false, true, true},
        1,
        22,
        3,
        4}};
  d.leaderboard = {{0, "Boltex", 198}, {1, "Ünïcødé 🐸", 0}, {2, "Quote \"me\"\\", 17}};
  return d;
}

TEST(DataBaseJson, EveryFieldRoundTrips) {
  DataBase d = EveryFieldSet();
  DatabaseReadResult read = ReadDatabaseJson(WriteDatabaseJson(d));
  ASSERT_TRUE(read.database) << read.error;
  EXPECT_EQ(*read.database, d);
}

TEST(DataBaseJson, BuiltInDefaultTreeRoundTrips) {
  const DataBase& d = DefaultDatabase::Get();
  DatabaseReadResult read = ReadDatabaseJson(WriteDatabaseJson(d));
  ASSERT_TRUE(read.database);
  EXPECT_EQ(*read.database, d);
}

TEST(DataBaseJson, FileTextIsCompactWithKeysInFieldOrder) {
  DataBase d;
  d.playerInfo.skinStates = {{1, true}};
  d.playerInfo.mapData = {{2, true, false, true}};
  d.playerInfo.petStates = {{0, true}};
  d.playerInfo.questDataInfo.questDailyClaimed = {false, true};
  d.leaderboard = {{249, "Player1234", 0}};
  EXPECT_EQ(WriteDatabaseJson(d),
            R"({"playerInfo":{"skinSellectedId":0,"petSellectedId":0,"goldTicket":0,"gem":0,"money":0,)"
            R"("playPvpTime":0,"isFilterUnlockSkin":false,"isFilterUnlockPet":false,"stepPlay":0,)"
            R"("skinStates":[{"id":1,"isUnlock":true}],"settingDatabase":{"isSoundMusic":false,)"
            R"("isSoundEffect":false,"isDisplayName":false,"islowSetting":false,"widthOriginal":0,)"
            R"("heightOriginal":0,"isCheckFps":false},"mapData":[{"mapId":2,"isUnlock":true,)"
            R"("commingSoon":false,"isHide":true}],"petStates":[{"id":0,"isUnlock":true}],)"
            R"("questDataInfo":{"timeInitWeekly":"","timeInitDaily":"","questCurrentStar":0,"skinWeekly":0,)"
            R"("questWeeklyClaimed":[],"questDailyClaimed":[false,true],"dailyNumberOfMatchesWon":0,)"
            R"("dailyNumberOfPunch":0,"dailyNumberOfMatches":0,"dailyNumberOfPvp":0}},)"
            R"("leaderboard":[{"playerId":249,"namePlayer":"Player1234","score":0}]})");
}

TEST(DataBaseJson, NonAsciiTextIsWrittenAsUtf8) {
  DataBase d;
  d.leaderboard = {{0, "Zoë", 0}};
  EXPECT_NE(WriteDatabaseJson(d).find("\"Zoë\""), std::string::npos);
}

TEST(DataBaseJson, ReadingToleratesOrderUnknownAndMissingKeys) {
  DatabaseReadResult read = ReadDatabaseJson(
      R"({"extra":[1,2],"leaderboard":[{"score":5,"namePlayer":"A","x":{}},null],)"
      R"("playerInfo":{"money":9,"settingDatabase":{"isCheckFps":true},"skinStates":[{"isUnlock":true}],)"
      R"("questDataInfo":null}})");
  ASSERT_TRUE(read.database) << read.error;
  DataBase expected;
  expected.playerInfo.money = 9;
  expected.playerInfo.settingDatabase.isCheckFps = true;
  expected.playerInfo.skinStates = {{0, true}};
  expected.leaderboard = {{0, "A", 5}, {}};
  EXPECT_EQ(*read.database, expected);
  EXPECT_EQ(ReadDatabaseJson("{}").database, DataBase{});
}

TEST(DataBaseJson, UnusableTextFailsWholeRead) {
  const char* cases[] = {
      "",
      "not json",
      R"({"playerInfo":{"money":1})",
      "[]",
      "17",
      R"({"playerInfo":{"money":"lots"}})",
      R"({"playerInfo":{"money":1.5}})",
      R"({"playerInfo":{"money":2147483648}})",
      R"({"playerInfo":{"gem":-2147483649}})",
      R"({"playerInfo":{"skinStates":{"id":1}}})",
      R"({"playerInfo":{"questDataInfo":{"questDailyClaimed":[true,1]}}})",
      R"({"leaderboard":[{"namePlayer":7}]})",
      "{\"leaderboard\":[{\"namePlayer\":\"\xff\xfe\"}]}",
  };
  for (const char* text : cases) {
    DatabaseReadResult read = ReadDatabaseJson(text);
    EXPECT_FALSE(read.database) << text;
    EXPECT_NE(read.error, "") << text;
  }
}

TEST(DataBaseJson, NullReadsAsNoTreeWithoutError) {
  DatabaseReadResult read = ReadDatabaseJson("null");
  EXPECT_FALSE(read.database);
  EXPECT_EQ(read.error, "");
}

TEST(DataBaseJson, Int32LimitsAreKept) {
  DatabaseReadResult read = ReadDatabaseJson(R"({"playerInfo":{"money":2147483647,"gem":-2147483648}})");
  ASSERT_TRUE(read.database);
  EXPECT_EQ(read.database->playerInfo.money, 2147483647);
  EXPECT_EQ(read.database->playerInfo.gem, -2147483647 - 1);
}

}  // namespace
}  // namespace wr
