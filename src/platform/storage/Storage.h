#pragma once
#include <optional>
#include <string>

namespace wr {

// Files in the game's persistent data directory. The directory is --data-dir when given,
// else $XDG_DATA_HOME/wobble-rumble, else ~/.local/share/wobble-rumble.
class Storage {
 public:
  static void SetDataDir(std::string dir);
  static const std::string& DataDir();
  // `fileName` inside the data directory.
  static std::string PathOf(const std::string& fileName);
  // Makes the data directory, checks that a file can be written there and removes the
  // temporaries of writes that were cut short. Returns an empty text when the directory is
  // usable, else one line saying why not.
  static std::string PrepareDataDir();

  // A regular file is at `path`.
  static bool Exists(const std::string& path);
  // Anything (a file, a folder, a link) is at `path`.
  static bool IsTaken(const std::string& path);
  // The whole file, or nothing when it cannot be read.
  static std::optional<std::string> ReadFile(const std::string& path);
  // Replaces the file in one step: the text goes to a temporary file in the same directory,
  // is flushed to disk, then renamed over `path`, so a crash mid-write leaves the old file.
  // Returns an empty text on success, else what went wrong; the old file is then untouched.
  static std::string WriteFileAtomic(const std::string& path, const std::string& text);
  // Moves `from` to `to`, replacing `to`. Returns an empty text on success, else the reason.
  static std::string Move(const std::string& from, const std::string& to);
  static bool Remove(const std::string& path);

  // Where a kept file went: the first free name of `base`, `base.2`, `base.3`...; empty
  // with `error` set when it could not be kept. Nothing that is there already is replaced.
  struct Kept {
    std::string path;
    std::string error;
  };
  // Writes `text` to a new file under the first free name.
  static Kept KeepCopy(const std::string& base, const std::string& text);
  // Moves the file or folder at `from` to the first free name.
  static Kept MoveAside(const std::string& from, const std::string& base);

  static std::string DefaultDataDir();
};

}  // namespace wr
