#pragma once
// Runs the game's own executable from a bench, so start-up and whole-process memory are
// measured as a player's launch sees them.
#include <filesystem>
#include <string>
#include <vector>

namespace wr::bench {

// A data directory of its own, removed afterwards, so a bench never touches a real save.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

struct WobbleRun {
  bool ok = false;
  double seconds = 0;         // launch to exit
  double secondsToLine = -1;  // launch to the first output line holding the wanted text
  double peakMegabytes = 0;   // peak resident memory when that line came
};

// What happens once the wanted line has come.
enum class AtLine { WaitForExit, Stop };

// Starts the game with `args`, waits for it and reports how long it took, and when `line`
// first appeared in its output, with the peak resident memory up to then. `Stop` ends the
// game there (a run that has shown what was measured); it counts as ok when the line came.
WobbleRun RunWobble(const std::vector<std::string>& args, const std::string& line = "",
                    AtLine atLine = AtLine::WaitForExit);

// A returning player's save in `dir`: the first launch writes it, the tutorial is finished
// and the one-time keyboard hint has been seen, so the home screen itself comes up.
bool PrepareReturningPlayer(const std::filesystem::path& dir);

}  // namespace wr::bench
