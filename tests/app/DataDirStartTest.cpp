/*
 * Starts the built game through the shell with different data directories and judges it from
 * outside, by its exit status and what it printed. A temporary directory holds both the
 * directories under test and the captured output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/TempDataDir.h"

namespace wr {
namespace {

struct StartResult {
  int status = 0;
  std::string output;
};

// Runs five headless frames with `environment` set before the program. Standard output and error
// go to `outFile` together, and the status is -1 when the process did not exit normally.
StartResult StartWobble(const std::string& environment, const std::string& arguments,
                        const std::string& outFile) {
  std::string command =
      environment + " " + WR_WOBBLE_EXE + " --headless --frames 5 " + arguments + " >'" + outFile + "' 2>&1";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Storage::ReadFile(outFile).value_or("")};
}

// A data directory the game cannot save in stops the start with one line, before any play.
TEST(DataDirStart, AnUnusableDataDirectoryIsOneLineAndExitTwo) {
  test::TempDataDir dir;
  ASSERT_EQ(Storage::WriteFileAtomic(dir.Path("file"), "x"), "");
  const std::string out = dir.Path("out.txt");
  // A plain file stands where the directory should be: named directly, as the parent of the wanted
  // directory, and through the environment with no option given.
  const StartResult results[] = {
      StartWobble("", "--data-dir '" + dir.Path("file") + "'", out),
      StartWobble("", "--data-dir '" + dir.Path("file/below") + "'", out),
      StartWobble("XDG_DATA_HOME='" + dir.Path("file") + "'", "", out),
  };
  for (const StartResult& r : results) {
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_TRUE(r.output.starts_with("wobble: the data directory ")) << r.output;
    // The first line break is also the last character, so there is exactly one line.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
  }
  EXPECT_EQ(Storage::ReadFile(dir.Path("file")), "x");
}

// Neither `a` nor `b` exists beforehand, so the missing parent has to be made too.
TEST(DataDirStart, AMissingDataDirectoryIsMade) {
  test::TempDataDir dir;
  StartResult r = StartWobble("", "--data-dir '" + dir.Path("a/b") + "'", dir.Path("out.txt"));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path("a/b")));
}

}  // namespace
}  // namespace wr
