#pragma once
#include <cstdint>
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

  // Where an online round was played, for its round line.
  struct OnlinePlace {
    bool online = false;  // false: the online map fell back to bots
    std::string room;
    int peers = 0;
    int actor = 0;
    // The traffic of the session so far and how long it has been on (game seconds).
    std::uint64_t bytesUp = 0;
    std::uint64_t bytesDown = 0;
    double sessionSeconds = 0;
  };

  static std::string ToJson(const RoundResult& result);
  static std::string ToJson(const RoundResult& result, const OnlinePlace& place);
  // The last line of a PvP run: {"pvpResult": "won"|"out", "rounds": n}.
  static std::string PvpResultJson(bool won, int rounds);
  static bool IsMapScene(int scene);
  // Headless, once the first round is over, the banners, results, the way home and the next
  // count-downs run in frames of several physics steps each; from GO to the end of a round
  // frames run on `clock` as always. The first round is played frame by frame throughout, so
  // it is the round a window shows for the same seed.
  static std::function<float()> FastForwardOutsidePlay(std::function<float()> clock,
                                                       const int& finishedRounds);

 private:
  int scene_;
  int rounds_;
  int finished_ = 0;
  int listenerId_ = 0;
  LineSink sink_;
};

}  // namespace wr
