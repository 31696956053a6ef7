#pragma once
#include <array>
#include <functional>
#include <string>

namespace wr {

// What one finished round came to, as the result stage decided it.
struct RoundResult {
  int scene = 0;
  std::string map;  // "MAP_12"
  int participants = 0;
  std::string winnerName;
  bool playerWin = false;
  bool eliminated = false;
  double seconds = 0;  // simulated time from the round's start to its end
  long long frames = 0;
  int topScore = 0;  // the score board's first line at the end (0 on maps without scores)
  bool isTeamGame = false;
  std::array<int, 2> teamScores{0, 0};  // team 0 then team 1, on the team maps
  int pvpRound = 0;                     // 1-5 in a PvP run, 0 outside one
  int qualified = 0;                    // PvP: how many go through (the player counted while he stands)

  // What every result shares, read from the match that just ended.
  static RoundResult FromMatch(bool eliminated);

  // Told about every result shown (the round runner prints them).
  static void SetListener(std::function<void(const RoundResult&)> listener);
  static void Publish(const RoundResult& result);
};

}  // namespace wr
