#pragma once
#include <functional>
#include <string>

namespace wr {

class Engine;
struct RoundResult;

// --pvp: plays one whole PvP run from the home scene, writes one JSON line per round and a
// last line with the run's outcome, then stops the engine.
class PvpRunner {
 public:
  using LineSink = std::function<void(const std::string& line)>;

  explicit PvpRunner(LineSink sink);
  ~PvpRunner();

  void Run(
      Engine& engine, const std::function<float()>& clock = [] { return 1.f / 60.f; });

 private:
  void OnRound(const RoundResult& result);
  void OnHomeLoaded();

  LineSink sink_;
  int listenerId_ = 0;
  int rounds_ = 0;
  bool won_ = false;
  bool started_ = false;
};

}  // namespace wr
