/*
 * Checks the file layer and the preferences kept on top of it, against real files in a temporary
 * directory. Storage writes whole files by way of a temporary and a rename, and reports an error
 * as text, where an empty string means success. Other tests cover setting damaged files aside
 * under free names and preparing the data directory at start. Prefs stores whole numbers in
 * prefs.json, and Reload is used to prove that values came from disk and not from memory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/TempDataDir.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Storage.h"

namespace wr {
namespace {

TEST(Storage, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  test::TempDataDir dir;
  std::string path = Storage::PathOf("save.txt");
  ASSERT_EQ(Storage::WriteFileAtomic(path, "a much longer first content"), "");
  // Shorter than the first text, so any part of the old content left behind would show.
  ASSERT_EQ(Storage::WriteFileAtomic(path, "short"), "");
  EXPECT_EQ(Storage::ReadFile(path), "short");
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.dir())) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST(Storage, FailedRenameKeepsWhatIsThere) {
  test::TempDataDir dir;
  std::string path = dir.Path("save.txt");
  // A file cannot be renamed over a directory, so the write gets as far as the rename and fails
  // there.
  std::filesystem::create_directories(path + "/inside");
  EXPECT_NE(Storage::WriteFileAtomic(path, "new"), "");
  EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
  auto entries =
      std::distance(std::filesystem::directory_iterator(dir.dir()), std::filesystem::directory_iterator());
  EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

TEST(Storage, WriteIntoADirectoryThatIsAFileFails) {
  test::TempDataDir dir;
  // With a plain file where a parent directory is needed, the write must fail and leave that file
  // as it was.
  ASSERT_EQ(Storage::WriteFileAtomic(dir.Path("blocker"), "x"), "");
  EXPECT_NE(Storage::WriteFileAtomic(dir.Path("blocker/save.txt"), "y"), "");
  EXPECT_EQ(Storage::ReadFile(dir.Path("blocker")), "x");
}

TEST(Storage, WriteCreatesMissingDirectories) {
  test::TempDataDir dir;
  std::string path = dir.Path("a/b/save.txt");
  ASSERT_EQ(Storage::WriteFileAtomic(path, "x"), "");
  EXPECT_TRUE(Storage::Exists(path));
}

TEST(Storage, DefaultDirectoryFollowsXdgThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the pointer from getenv may stop being valid when setenv changes the
  // variable. Later the old pointer is tested only for null.
  std::string savedXdg = oldXdg ? oldXdg : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(Storage::DefaultDataDir(), "/tmp/xdg/wobble-rumble");
  ::unsetenv("XDG_DATA_HOME");
  // Needs HOME to be set, since a string cannot be built from a null pointer.
  EXPECT_EQ(Storage::DefaultDataDir(), std::string(std::getenv("HOME")) + "/.local/share/wobble-rumble");
  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

TEST(Storage, MissingFileReadsAsNothing) {
  test::TempDataDir dir;
  EXPECT_FALSE(Storage::ReadFile(dir.Path("none")));
  EXPECT_FALSE(Storage::Exists(dir.Path("none")));
  EXPECT_FALSE(Storage::Remove(dir.Path("none")));
}

TEST(Storage, KeptCopiesNeverReplaceEarlierOnes) {
  test::TempDataDir dir;
  std::string base = dir.Path("save.bad");
  // The first copy takes the plain name and later ones take .2, .3 and so on. KeepCopy and
  // MoveAside share this numbering, so the moved file becomes .3 after two copies.
  EXPECT_EQ(Storage::KeepCopy(base, "first").path, base);
  EXPECT_EQ(Storage::KeepCopy(base, "second").path, base + ".2");
  ASSERT_EQ(Storage::WriteFileAtomic(dir.Path("save"), "third"), "");
  EXPECT_EQ(Storage::MoveAside(dir.Path("save"), base).path, base + ".3");
  EXPECT_EQ(Storage::ReadFile(base), "first");
  EXPECT_EQ(Storage::ReadFile(base + ".2"), "second");
  EXPECT_EQ(Storage::ReadFile(base + ".3"), "third");
  // Unlike a copy, moving aside frees the original name.
  EXPECT_FALSE(Storage::IsTaken(dir.Path("save")));
}

TEST(Storage, AFolderCanBeMovedAside) {
  test::TempDataDir dir;
  std::filesystem::create_directories(dir.Path("save/inside"));
  Storage::Kept kept = Storage::MoveAside(dir.Path("save"), dir.Path("save.bad"));
  EXPECT_EQ(kept.error, "");
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path("save.bad/inside")));
}

TEST(Storage, PreparingTheDataDirectoryRemovesLeftoverTemporariesOnly) {
  test::TempDataDir dir;
  ASSERT_EQ(Storage::WriteFileAtomic(dir.Path("database.txt"), "kept"), "");
  // Has the form of a temporary that an interrupted write leaves: a dot, the target's name, then
  // .partial- and a suffix. The .hidden file below shows that a leading dot alone is not enough
  // for removal.
  ASSERT_EQ(Storage::WriteFileAtomic(dir.Path(".database.txt.partial-a1B2c3"), "cut short"), "");
  ASSERT_EQ(Storage::WriteFileAtomic(dir.Path(".hidden"), "not ours to remove"), "");
  EXPECT_EQ(Storage::PrepareDataDir(), "");
  EXPECT_FALSE(Storage::IsTaken(dir.Path(".database.txt.partial-a1B2c3")));
  EXPECT_EQ(Storage::ReadFile(dir.Path("database.txt")), "kept");
  EXPECT_EQ(Storage::ReadFile(dir.Path(".hidden")), "not ours to remove");
}

TEST(Storage, ADataDirectoryThatCannotBeMadeIsRefused) {
  test::TempDataDir dir;
  ASSERT_EQ(Storage::WriteFileAtomic(dir.Path("file"), "x"), "");
  // Three cases: the path is itself a file, the path lies below a file, and the path is missing
  // with its parent. The last is created in full, while the others name the directory in their
  // error.
  Storage::SetDataDir(dir.Path("file"));
  EXPECT_EQ(Storage::PrepareDataDir(), "the data directory " + dir.Path("file") + " is not a directory");
  Storage::SetDataDir(dir.Path("file/below"));
  EXPECT_EQ(Storage::PrepareDataDir(),
            "the data directory " + dir.Path("file/below") + " cannot be made: Not a directory");
  Storage::SetDataDir(dir.Path("new/deeper"));
  EXPECT_EQ(Storage::PrepareDataDir(), "");
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path("new/deeper")));
}

TEST(Prefs, ValuesSurviveAReload) {
  test::TempDataDir dir;
  EXPECT_EQ(Prefs::GetInt("MAP_3", -1), -1);
  Prefs::SetInt("MAP_3", 1);
  Prefs::SetInt("MoveWin", 7);
  Prefs::DeleteKey("MoveWin");
  // Throws away what is in memory, so both the stored value and the deletion must already have
  // reached the file.
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("MAP_3"), 1);
  EXPECT_FALSE(Prefs::HasKey("MoveWin"));
}

TEST(Prefs, BrokenFileStartsEmpty) {
  test::TempDataDir dir;
  ASSERT_EQ(Storage::WriteFileAtomic(Storage::PathOf("prefs.json"), "{oops"), "");
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("MAP_1"));
  // After a broken file, saving must work again: the new value replaces the unreadable text and
  // survives the next reload.
  Prefs::SetInt("MAP_1", 2);
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("MAP_1"), 2);
}

TEST(Prefs, OnlyWholeNumbersThatFitAreRead) {
  std::string error;
  // Each rejected entry is dropped by itself, without an error. Big is 2^64 - 1, above the largest
  // signed 64-bit value; the others are a text and a fraction.
  auto values = Prefs::Parse(R"({"MAP_1":1,"MoveWin":"2","Big":18446744073709551615,"Half":0.5})", error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(values, (std::map<std::string, std::int64_t>{{"MAP_1", 1}}));
}

}  // namespace
}  // namespace wr
