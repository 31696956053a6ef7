/*
 * Runs the built game once on each kind of damaged save and checks that it still plays a round,
 * leaves a readable save behind and keeps the original bytes. Each BrokenSave case carries a
 * function that puts its damage at database.txt in a temporary directory, and the parameterised
 * test then starts the executable on that directory through the shell. Afterwards the test runs
 * ReadDatabaseJson and RepairDatabase on what the game left, so a save that would still need
 * mending fails the case. Which backup is expected depends on the case's flag and on what stood at
 * the path before the start.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"
#include "data/SaveRepair.h"
#include "data/TempDataDir.h"

namespace wr {
namespace {
namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// A whole save, as the game writes it, for the cases to break.
json GoodSave() {
  // This is a copy, so the changes stay out of the shared default tree. A stepPlay of 13 needs no
  // mend, while 14 would be brought down to 13.
  DataBase d = DefaultDatabase::Get();
  d.playerInfo.stepPlay = 13;
  d.playerInfo.money = 900;
  return json::parse(WriteDatabaseJson(d));
}

// Nested(3) gives "[[[]]]", which is valid JSON at any depth, so only a reader's depth limit can
// reject it. The depth must not be negative, because it becomes an unsigned string length.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct BrokenSave {
  const char* name;
  std::function<void(const fs::path& savePath)> make;
  bool usedAsItStands = false;  // the file is read unchanged, so no copy is needed
  const char* stillSaved = "";  // text of the original that the game's own save must keep
};

// ASSERT_EQ needs a function that returns void. When it fails it leaves just this helper, and the
// caller carries on.
void WriteText(const fs::path& path, const std::string& text) {
  ASSERT_EQ(Storage::WriteFileAtomic(path.string(), text), "");
}

// Edits the parsed JSON rather than a DataBase, because the typed tree cannot hold a missing key
// or a value of the wrong type. The edit is captured by value, since the returned function
// outlives this call.
std::function<void(const fs::path&)> Edited(std::function<void(json&)> edit) {
  return [edit](const fs::path& path) {
    json save = GoodSave();
    edit(save);
    WriteText(path, save.dump());
  };
}

// Writes the bytes as given, for text that no edit of a parsed save could produce.
std::function<void(const fs::path&)> SaveText(std::string text) {
  return [text](const fs::path& path) { WriteText(path, text); };
}

// Matching by prefix finds database.txt.bad as well as numbered copies such as database.txt.bad.2.
// Directories are skipped. The iteration order is unspecified, which does not matter while a case
// expects one backup at most.
std::vector<std::string> BackupTexts(const fs::path& dir) {
  std::vector<std::string> texts;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with("database.txt.bad") && entry.is_regular_file())
      texts.push_back(Storage::ReadFile(entry.path().string()).value_or(""));
  return texts;
}

class BrokenSaveStart : public ::testing::TestWithParam<BrokenSave> {};

// One real start of the game on the broken save, straight into a headless round.
TEST_P(BrokenSaveStart, ThePlayerPlaysAndNothingIsLost) {
  test::TempDataDir dir;
  fs::path save = dir.dir() / "database.txt";
  GetParam().make(save);
  // Read before the game starts, because the game may replace the file. For the directory case
  // this stays empty, which skips the byte comparison at the end.
  std::string original = fs::is_regular_file(save) ? Storage::ReadFile(save.string()).value_or("") : "";
  bool wasDirectory = fs::is_directory(save);
  std::string out = dir.Path("out.txt");
  // The output file shares the data directory, but its name does not match the backup prefix.
  // Standard error follows standard output into it, so a failed start can show both.
  std::string command = std::string(WR_WOBBLE_EXE) + " --headless --autoplay --seed 5 --scene 1 --rounds 1" +
                        " --data-dir '" + dir.dir().string() + "' >'" + out + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << Storage::ReadFile(out).value_or("");
  EXPECT_NE(Storage::ReadFile(out).value_or("").find("\"map\":\"MAP_01\""), std::string::npos)
      << "a round was played";

  auto text = Storage::ReadFile(save.string());
  ASSERT_TRUE(text) << "the game saved";
  DatabaseReadResult read = ReadDatabaseJson(*text);
  ASSERT_TRUE(read.database) << read.error;
  // The streamed operand is evaluated only when the expectation fails, so problems[0] is read only
  // when there is such an element.
  EXPECT_TRUE(read.problems.empty()) << read.problems[0];
  DataBase written = *read.database;
  // The sizes come from the real catalogues, so the selected ids are checked against the content
  // of this build.
  SaveBounds bounds{SkinCatalogue::Get().size(), PetCatalogue::Get().size(),
                    DailyQuestCatalogue::Get().size()};
  EXPECT_TRUE(RepairDatabase(written, DefaultDatabase::Get(), bounds).empty())
      << "the next start reads it as it is";

  EXPECT_NE(text->find(GetParam().stillSaved), std::string::npos);
  if (wasDirectory) {
    // The inner directory shows that the whole directory was moved aside with its contents.
    EXPECT_TRUE(fs::is_directory(dir.dir() / "database.txt.bad" / "inside"));
  }
  std::vector<std::string> kept = BackupTexts(dir.dir());
  if (GetParam().usedAsItStands) {
    EXPECT_TRUE(kept.empty());
  } else if (!original.empty()) {
    // Comparing whole lists demands exactly one backup, so a second copy fails as well as a
    // changed one.
    EXPECT_EQ(kept, std::vector<std::string>{original}) << "the original bytes are kept";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenSaveStart,
    ::testing::Values(
        BrokenSave{"NoLeague", Edited([](json& s) { s.erase("leaderboard"); })},
        BrokenSave{"NoPlayerRecord", Edited([](json& s) { s.erase("playerInfo"); })},
        BrokenSave{"EmptyLeague", Edited([](json& s) { s["leaderboard"] = json::array(); })},
        BrokenSave{"ShortLeagueWithoutThePlayer", Edited([](json& s) {
                     // Rows 0 to 19 remain. The player's row, id 249, stands last in the default
                     // league and goes with the rest.
                     s["leaderboard"].erase(s["leaderboard"].begin() + 20, s["leaderboard"].end());
                   })},
        BrokenSave{"EmptyLists", Edited([](json& s) {
                     for (const char* list : {"skinStates", "mapData", "petStates"})
                       s["playerInfo"][list] = json::array();
                     s["playerInfo"]["questDataInfo"]["questDailyClaimed"] = json::array();
                   })},
        BrokenSave{"WrongRanges", Edited([](json& s) {
                     // These numbers all have the right type and fit 32 bits, so the reader
                     // accepts them and the mending is left to RepairDatabase.
                     s["playerInfo"]["skinSellectedId"] = 999;
                     s["playerInfo"]["petSellectedId"] = -1;
                     s["playerInfo"]["stepPlay"] = 99;
                     s["playerInfo"]["money"] = -5;
                     s["playerInfo"]["questDataInfo"]["skinWeekly"] = 4000;
                   })},
        BrokenSave{"WrongTypes", Edited([](json& s) {
                     s["playerInfo"]["money"] = "lots";
                     s["playerInfo"]["settingDatabase"] = 3;
                     s["leaderboard"][7] = "row";
                   })},
        BrokenSave{"HugeNumbers", Edited([](json& s) {
                     // 1e300 is a floating-point value, 99999999999 fits 64 bits but not 32, and
                     // 2147483647 is the largest 32-bit value, which is still a legal score.
                     s["playerInfo"]["money"] = 1e300;
                     s["playerInfo"]["gem"] = 99999999999LL;
                     s["leaderboard"][249]["score"] = 2147483647;
                   })},
        BrokenSave{"DeepNestingOfANewerBuild",
                   Edited([](json& s) { s["playerInfo"]["newer"] = json::parse(Nested(60)); }), true,
                   "\"newer\":[[[[[[[[[["},
        BrokenSave{"TooDeepToRead", SaveText(R"({"playerInfo":{"money":5,"x":)" + Nested(5000) + "}}")},
        BrokenSave{"NotJson", SaveText("\x01\x02 not a save")}, BrokenSave{"NothingInIt", SaveText("{}")},
        BrokenSave{"ADirectoryInItsPlace",
                   [](const fs::path& path) { fs::create_directories(path / "inside"); }},
        BrokenSave{"AReadOnlyFile",
                   [](const fs::path& path) {
                     // The text has to be in place before the write permission is taken away.
                     WriteText(path, GoodSave().dump());
                     fs::permissions(path,
                                     fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                   },
                   true}),
    [](const ::testing::TestParamInfo<BrokenSave>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr
