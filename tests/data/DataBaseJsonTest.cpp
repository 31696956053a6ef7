/*
 * Pins down how a DataBase becomes JSON text and how that text is read back. Most tests send a
 * tree or a literal through ReadDatabaseJson and look at three results: the optional tree, the
 * error for a failed read, and the list of problems for single bad values. Keys the reader does
 * not know are kept in the tree's unknownKeys, and WriteDatabaseJson puts them back. Tests that
 * compare only the known fields therefore clear unknownKeys on a copy first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"

namespace wr {
namespace {

// A tree where every field differs from its zero value.
DataBase EveryFieldSet() {
  DataBase d;
  playerInfo& p = d.playerInfo;
  // The values are matched to the fields by position, so a field added or moved in the struct
  // needs the same change here. The fourth value, for example, is gem, and its -5 must come back
  // unchanged because mending ranges is not the reader's work.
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
  // The names cover multi-byte UTF-8 and the two characters that JSON has to escape, the quote and
  // the backslash.
  d.leaderboard = {{0, "Boltex", 198}, {1, "Ünïcødé 🐸", 0}, {2, "Quote \"me\"\\", 17}};
  return d;
}

// A field that the writer or the reader leaves out comes back as zero and breaks the equality,
// which is why the tree avoids zero values.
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

// Fixes the exact text, including key spellings such as skinSellectedId and commingSoon. A
// respelled key would make existing saves lose that value, since the old key would count as
// unknown and the new one as missing.
TEST(DataBaseJson, FileTextIsCompactWithKeysInFieldOrder) {
  DataBase d;
  d.playerInfo.skinStates = {{1, true}};
  // The flags follow the id in the order isUnlock, commingSoon, isHide, so this entry is unlocked
  // and hidden but not coming soon.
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

// Missing keys and nulls both leave default values: the skin without an id gets 0, the null row
// becomes an empty row, and the null questDataInfo stays as constructed. None of this counts as a
// problem.
TEST(DataBaseJson, ReadingToleratesOrderUnknownAndMissingKeys) {
  DatabaseReadResult read = ReadDatabaseJson(
      R"({"extra":[1,2],"leaderboard":[{"score":5,"namePlayer":"A","x":{}},null],)"
      R"("playerInfo":{"money":9,"settingDatabase":{"isCheckFps":true},"skinStates":[{"isUnlock":true}],)"
      R"("questDataInfo":null}})");
  ASSERT_TRUE(read.database) << read.error;
  EXPECT_TRUE(read.problems.empty());
  DataBase expected;
  expected.playerInfo.money = 9;
  expected.playerInfo.settingDatabase.isCheckFps = true;
  expected.playerInfo.skinStates = {{0, true}};
  expected.leaderboard = {{0, "A", 5}, {}};
  // The expected tree has no unknown keys, so the kept "extra" and "x" are dropped from a copy
  // before the comparison.
  DataBase known = *read.database;
  known.unknownKeys.clear();
  EXPECT_EQ(known, expected);
  EXPECT_EQ(ReadDatabaseJson("{}").database, DataBase{});
}

// A newer build's keys, wherever they sit, survive a read and a write by this one.
TEST(DataBaseJson, UnknownKeysAreWrittenBackWhereTheyWere) {
  DataBase d = EveryFieldSet();
  nlohmann::ordered_json newer = nlohmann::ordered_json::parse(WriteDatabaseJson(d));
  newer["season"] = {{"pass", 3}, {"tiers", {1, 2}}};
  newer["playerInfo"]["emotes"] = {"wave"};
  newer["playerInfo"]["settingDatabase"]["haptics"] = true;
  // Entry 2 is the skin with id 5, so the test also covers an entry whose id differs from its
  // position.
  newer["playerInfo"]["skinStates"][2]["tint"] = "gold";
  newer["leaderboard"][1]["country"] = "NZ";
  DatabaseReadResult read = ReadDatabaseJson(newer.dump());
  ASSERT_TRUE(read.database) << read.error;
  DataBase known = *read.database;
  known.unknownKeys.clear();
  EXPECT_EQ(known, d);

  // Changing a known field between the read and the write, here from 1234 to 1235, shows that the
  // new value is written and not the text that was read.
  read.database->playerInfo.money += 1;
  auto written = nlohmann::ordered_json::parse(WriteDatabaseJson(*read.database));
  newer["playerInfo"]["money"] = d.playerInfo.money + 1;
  // Objects of ordered_json also compare by key order, so the unknown keys must come back after
  // the known ones, as they stand in newer.
  EXPECT_EQ(written, newer);
}

// An unknown part returns only where both the place and the id match. It was read at place 0 with
// id 4. With id 3 at place 0 and id 4 at place 1 it is left out, and with id 4 back at place 0 it
// is written again, so the first write did not discard it.
TEST(DataBaseJson, UnknownPartsOfAListEntryStayWithItsId) {
  DatabaseReadResult read = ReadDatabaseJson(R"({"playerInfo":{"skinStates":[{"id":4,"tint":"amber"}]}})");
  ASSERT_TRUE(read.database) << read.error;
  read.database->playerInfo.skinStates = {{3, false}, {4, true}};
  EXPECT_EQ(WriteDatabaseJson(*read.database).find("amber"), std::string::npos)
      << "the entry at that place is another skin now";
  read.database->playerInfo.skinStates = {{4, true}};
  EXPECT_NE(WriteDatabaseJson(*read.database).find(R"({"id":4,"isUnlock":true,"tint":"amber"})"),
            std::string::npos);
}

TEST(DataBaseJson, TextThatIsNoSaveFailsTheWholeRead) {
  std::string deep = std::string(100, '[') + std::string(100, ']');
  std::string deepInside = R"({"playerInfo":{"x":)" + deep + "}}";
  // The cases cover text that does not parse, a root that is not an object, bytes that are not
  // UTF-8, and nesting that is too deep. deepInside has a proper root object, so its depth alone
  // must make it fail.
  const std::string cases[] = {
      "",   "not json", R"({"playerInfo":{"money":1})",
      "[]", "17",       "{\"leaderboard\":[{\"namePlayer\":\"\xff\xfe\"}]}",
      deep, deepInside,
  };
  for (const std::string& text : cases) {
    DatabaseReadResult read = ReadDatabaseJson(text);
    EXPECT_FALSE(read.database) << text;
    EXPECT_NE(read.error, "") << text;
  }
}

// A value of the wrong type or range is named with its place; the rest of the tree is read.
struct BadValueCase {
  // Each text holds one bad value next to a good gem of 3, and problem is the complete message
  // expected for it.
  const char* name;
  const char* text;
  const char* problem;
  std::int32_t money;  // what the tree holds for money afterwards
};

class DataBaseJsonBadValue : public ::testing::TestWithParam<BadValueCase> {};

// A value of the wrong type leaves the default, so "lots" gives 0. A number outside the range
// moves to the nearest limit, so 2147483648 gives 2147483647, and a fraction loses its decimals,
// so 1.5 gives 1.
TEST_P(DataBaseJsonBadValue, IsNamedAndTheRestIsKept) {
  const BadValueCase& c = GetParam();
  DatabaseReadResult read = ReadDatabaseJson(c.text);
  ASSERT_TRUE(read.database) << read.error;
  // Asserted before problems[0] is read, and it also rules out a second message for the same
  // value.
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0], c.problem);
  EXPECT_EQ(read.database->playerInfo.money, c.money);
  EXPECT_EQ(read.database->playerInfo.gem, 3) << "the other fields are read";
}

// 18446744073709551615 is the largest unsigned 64-bit number. Treated as signed it would turn into
// -1 and pass as a small value, so it must be reported as above the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataBaseJsonBadValue,
    ::testing::Values(
        BadValueCase{"TextForANumber", R"({"playerInfo":{"gem":3,"money":"lots"}})",
                     "playerInfo.money: expected a whole number", 0},
        BadValueCase{"Fraction", R"({"playerInfo":{"gem":3,"money":1.5}})",
                     "playerInfo.money: not a whole number", 1},
        BadValueCase{"PastTheTop", R"({"playerInfo":{"gem":3,"money":2147483648}})",
                     "playerInfo.money: above the 32-bit limit", 2147483647},
        BadValueCase{"PastSixtyFourBits", R"({"playerInfo":{"gem":3,"money":18446744073709551615}})",
                     "playerInfo.money: above the 32-bit limit", 2147483647},
        BadValueCase{"PastTheBottom", R"({"playerInfo":{"gem":3,"money":-2147483649}})",
                     "playerInfo.money: below the 32-bit limit", -2147483647 - 1},
        BadValueCase{"HugeFraction", R"({"playerInfo":{"gem":3,"money":1e300}})",
                     "playerInfo.money: not a whole number", 2147483647},
        BadValueCase{"ObjectForAList", R"({"playerInfo":{"gem":3,"skinStates":{"id":1}}})",
                     "playerInfo.skinStates: expected an array", 0},
        BadValueCase{"NumberInAFlagList",
                     R"({"playerInfo":{"gem":3,"questDataInfo":{"questDailyClaimed":[true,1]}}})",
                     "playerInfo.questDataInfo.questDailyClaimed[1]: expected true or false", 0},
        BadValueCase{"NumberForAName", R"({"playerInfo":{"gem":3},"leaderboard":[{"namePlayer":7}]})",
                     "leaderboard[0].namePlayer: expected a text", 0},
        BadValueCase{"NumberForARow", R"({"playerInfo":{"gem":3},"leaderboard":[5]})",
                     "leaderboard[0]: expected an object", 0}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.name); });

// Neither a tree nor an error is a third outcome, which lets a caller tell a null save from a
// damaged one.
TEST(DataBaseJson, NullReadsAsNoTreeWithoutError) {
  DatabaseReadResult read = ReadDatabaseJson("null");
  EXPECT_FALSE(read.database);
  EXPECT_EQ(read.error, "");
}

TEST(DataBaseJson, Int32LimitsAreKept) {
  DatabaseReadResult read = ReadDatabaseJson(R"({"playerInfo":{"money":2147483647,"gem":-2147483648}})");
  ASSERT_TRUE(read.database);
  EXPECT_EQ(read.database->playerInfo.money, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
  // spelled as a plain negative int literal.
  EXPECT_EQ(read.database->playerInfo.gem, -2147483647 - 1);
}

}  // namespace
}  // namespace wr
