#pragma once
#include <functional>
#include <string>

namespace wr {

class Engine;
struct RoundResult;

// --scene N --rounds K: plays K rounds in a row on map scene N, writes one JSON line per
// finished round, then stops the engine. Each return to the home scene replays N.
class RoundRunner {
 public:
  using LineSink = std::function<void(const std::string& line)>;

  RoundRunner(int scene, int rounds, LineSink sink);
  ~RoundRunner();

  // 0 after K rounds; 2 when N is not a map scene (nothing is played).
  int Run(
      Engine& engine, const std::function<float()>& clock = [] { return 1.f / 60.f; });
  // Asked for the home scene: the next round, or none once K rounds are done.
  void OnLeaveRound();

  static std::string ToJson(const RoundResult& result);
  // The last line of a PvP run: {"pvpResult": "won"|"out", "rounds": n}.
  static std::string PvpResultJson(bool won, int rounds);
  static bool IsMapScene(int scene);
  // Headless, the count-down, banners, results and the way home run in frames of several
  // physics steps each; from GO to the end of the round frames run on `clock` as always.
  static std::function<float()> FastForwardOutsidePlay(std::function<float()> clock);

 private:
  int scene_;
  int rounds_;
  int finished_ = 0;
  int listenerId_ = 0;
  LineSink sink_;
};

}  // namespace wr
