/*
 * Reads, replaces and sets aside files, mostly with POSIX calls; writes and moves report failure
 * as text, empty meaning success. New content goes to a marked temporary beside the target, is
 * synced, and only then gets its real name. The mark lets PrepareDataDir recognise and delete what
 * a cut-off write left behind.
 */
#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace wr {
namespace {
namespace fs = std::filesystem;

// Temporaries carry this in their name, so the next start can tell them from real files.
constexpr const char* kPartialMark = ".partial-";
// How many kept copies of one file may pile up before keeping more is refused.
constexpr int kMaxKeptCopies = 1000;

std::string& DirOverride() {
  static std::string dir;
  return dir;
}

// Use it directly after the failed call, before anything else can change errno.
std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// Writes all of `text` to `fd` and flushes it to the device.
std::string WriteAndSync(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // write may take only part: of 10 bytes with 4 written, the next round sends 6 from offset 4.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Errno("write");
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return Errno("fsync");
  return "";
}

// A new, empty temporary for `fileName` in `dir`, hidden and marked as partial; -1 on failure.
int CreateTemporary(const fs::path& dir, const std::string& fileName, std::string& path) {
  // mkstemp fills in the six X in place, so they must stay last; `path` then holds the real name.
  path = (dir / ("." + fileName + kPartialMark + "XXXXXX")).string();
  return ::mkstemp(path.data());
}

bool IsLeftoverTemporary(const fs::directory_entry& entry) {
  std::string name = entry.path().filename().string();
  std::error_code ec;
  return name.starts_with('.') && name.find(kPartialMark) != std::string::npos && entry.is_regular_file(ec);
}

void RemoveLeftoverTemporaries(const fs::path& dir) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec))
    if (IsLeftoverTemporary(entry)) fs::remove(entry.path(), ec);
}

std::string KeptName(const std::string& base, int number) {
  return number == 1 ? base : base + "." + std::to_string(number);
}

// Tries `place(candidate)` on each free name in turn; `place` fails with EEXIST when taken.
template <class Place>
Storage::Kept PlaceUnderFreeName(const std::string& base, Place place) {
  // Trying the name and looking for EEXIST, with no separate check first, leaves no gap in which
  // another process could take it. With base and base.2 present, the result is base.3; any other
  // error ends the search.
  for (int number = 1; number <= kMaxKeptCopies; ++number) {
    std::string candidate = KeptName(base, number);
    if (place(candidate) == 0) return {candidate, ""};
    if (errno != EEXIST) return {"", Errno("cannot keep " + candidate)};
  }
  return {"", "already " + std::to_string(kMaxKeptCopies) + " copies of " + base};
}

// Makes the rename itself durable; best effort, as some file systems refuse it.
void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

// An empty variable counts as unset. XDG_DATA_HOME=/d gives /d/wobble-rumble; with neither
// variable set, the path starts at the current directory.
std::string Storage::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / "wobble-rumble").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local" / "share" / "wobble-rumble").string();
}

void Storage::SetDataDir(std::string dir) { DirOverride() = std::move(dir); }

const std::string& Storage::DataDir() {
  // Worked out once, so later changes to the environment have no effect; setting an empty override
  // returns to it.
  static std::string fallback;
  if (!DirOverride().empty()) return DirOverride();
  if (fallback.empty()) fallback = DefaultDataDir();
  return fallback;
}

std::string Storage::PathOf(const std::string& fileName) { return (fs::path(DataDir()) / fileName).string(); }

std::string Storage::PrepareDataDir() {
  fs::path dir(DataDir());
  std::error_code ec;
  // IsTaken does not follow links, so a dangling link is reported here as not being a directory,
  // while a link to a directory is accepted.
  if (IsTaken(dir.string()) && !fs::is_directory(dir, ec))
    return "the data directory " + dir.string() + " is not a directory";
  fs::create_directories(dir, ec);
  if (ec) return "the data directory " + dir.string() + " cannot be made: " + ec.message();
  std::string probe;
  // Creating a file is the real test, as permission bits do not show a read-only file system. The
  // probe carries the partial mark too, so one left behind is removed like the rest.
  int fd = CreateTemporary(dir, "write-check", probe);
  if (fd < 0) return Errno("the data directory " + dir.string() + " cannot be written");
  ::close(fd);
  ::unlink(probe.c_str());
  RemoveLeftoverTemporaries(dir);
  return "";
}

bool Storage::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Storage::IsTaken(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::optional<std::string> Storage::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // Tests `in`, not `text`: copying an empty file sets the fail bit on `text`, yet must give an
  // empty string.
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::string Storage::WriteFileAtomic(const std::string& path, const std::string& text) {
  fs::path target(path);
  fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return "cannot create " + dir.string() + ": " + ec.message();

  // Made in the target's own directory, because rename cannot cross file systems.
  std::string temp;
  int fd = CreateTemporary(dir, target.filename().string(), temp);
  if (fd < 0) return Errno("cannot create a temporary file in " + dir.string());
  std::string error = WriteAndSync(fd, text);
  if (::close(fd) != 0 && error.empty()) error = Errno("close");
  // Runs only after sync and close succeed, so the name never points at half-written text.
  if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) error = Errno("rename");
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  SyncDirectory(dir);
  return "";
}

std::string Storage::Move(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Errno("rename");
  return "";
}

// Unlike WriteFileAtomic, it does not create the directory, so that must exist.
Storage::Kept Storage::KeepCopy(const std::string& base, const std::string& text) {
  fs::path target(base);
  fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temp;
  int fd = CreateTemporary(dir, target.filename().string(), temp);
  if (fd < 0) return {"", Errno("cannot create a temporary file in " + dir.string())};
  std::string error = WriteAndSync(fd, text);
  if (::close(fd) != 0 && error.empty()) error = Errno("close");
  // A hard link never replaces what is there, unlike a rename.
  Kept kept = error.empty()
                  ? PlaceUnderFreeName(
                        base, [&](const std::string& name) { return ::link(temp.c_str(), name.c_str()); })
                  : Kept{"", error};
  ::unlink(temp.c_str());
  if (kept.error.empty()) SyncDirectory(dir);
  return kept;
}

// RENAME_NOREPLACE fails with EEXIST on a taken name, which moves the search on. `base` must be on
// the same file system as `from`.
Storage::Kept Storage::MoveAside(const std::string& from, const std::string& base) {
  return PlaceUnderFreeName(base, [&](const std::string& name) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
  });
}

// False covers both nothing at `path` and a failed removal; a folder goes only when empty.
bool Storage::Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

}  // namespace wr
