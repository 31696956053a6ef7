#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "data/DataBaseJson.h"
#include "data/TempDataDir.h"

namespace wr {
namespace {

int RunWobble(const std::string& dataDir) {
  std::string command =
      std::string(WR_WOBBLE_EXE) + " --headless --data-dir '" + dataDir + "' --frames 300 >/dev/null 2>&1";
  return std::system(command.c_str());
}

// The game run twice on an empty data directory: the first run creates the save, the
// second reads it and leaves it as it was.
TEST(HeadlessRun, FirstRunCreatesTheSaveAndTheSecondLeavesIt) {
  test::TempDataDir dir;
  std::string save = dir.Path("database.txt");
  ASSERT_EQ(RunWobble(dir.dir().string()), 0);
  auto first = Storage::ReadFile(save);
  ASSERT_TRUE(first);
  DatabaseReadResult read = ReadDatabaseJson(*first);
  ASSERT_TRUE(read.database) << read.error;
  ASSERT_EQ(read.database->leaderboard.size(), 250u);
  EXPECT_TRUE(std::regex_match(read.database->leaderboard.back().namePlayer, std::regex("Player[0-9]{4}")));
  EXPECT_EQ(read.database->leaderboard.back().score, 0);

  ASSERT_EQ(RunWobble(dir.dir().string()), 0);
  EXPECT_EQ(Storage::ReadFile(save), first);
}

}  // namespace
}  // namespace wr
