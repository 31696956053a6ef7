#include "platform/storage/Storage.h"

#include <fcntl.h>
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

std::string& DirOverride() {
  static std::string dir;
  return dir;
}

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// Writes all of `text` to `fd` and flushes it to the device.
std::string WriteAndSync(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Errno("write");
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return Errno("fsync");
  return "";
}

// Makes the rename itself durable; best effort, as some file systems refuse it.
void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

std::string Storage::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / "wobble-rumble").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local" / "share" / "wobble-rumble").string();
}

void Storage::SetDataDir(std::string dir) { DirOverride() = std::move(dir); }

const std::string& Storage::DataDir() {
  static std::string fallback;
  if (!DirOverride().empty()) return DirOverride();
  if (fallback.empty()) fallback = DefaultDataDir();
  return fallback;
}

std::string Storage::PathOf(const std::string& fileName) { return (fs::path(DataDir()) / fileName).string(); }

bool Storage::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<std::string> Storage::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::string Storage::WriteFileAtomic(const std::string& path, const std::string& text) {
  fs::path target(path);
  fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return "cannot create " + dir.string() + ": " + ec.message();

  std::string hidden(1, '.');
  hidden += target.filename().string();
  hidden += ".XXXXXX";
  std::string temp = (dir / hidden).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return Errno("cannot create a temporary file in " + dir.string());
  std::string error = WriteAndSync(fd, text);
  if (::close(fd) != 0 && error.empty()) error = Errno("close");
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

bool Storage::Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

}  // namespace wr
