#pragma once
#include <array>
#include <vector>

#include "match/PlayerInfo.h"

namespace wr {

// The state of a five-round knockout run (50 -> 40 -> 30 -> 20 -> 10 -> 1) and the rules
// between its rounds. The front end owns the one instance; rounds read it through Active().
struct PvpRun {
  static constexpr int kRounds = 5;
  static constexpr int kEntrants = 50;
  static constexpr int kFirstQualifiers = 40;

  std::array<int, kRounds> mapRound{};  // scene of each round
  int currentRound = 0;
  bool isPvpActive = false;
  int numberBotRemain = kEntrants;       // participants of the current round, player included
  int requestPlayer = kFirstQualifiers;  // how many of them go through
  bool isRePlayPvp = false;              // start a new run when the home screen opens
  std::vector<PlayerInfo> botIdList;     // the bots who went through, for the next round

  // Ends the run (won, out or quit).
  void OnResetPvp();
  // The survivors become the next round's field and the next cut is set.
  void AdvanceRound();
  // Everyone not out, the human player aside, goes through with name and skin.
  void CarrySurvivors(const std::vector<PlayerInfo>& participants);
  // The round is over once no more than the qualifiers are standing.
  bool RoundDecided(int standing) const { return standing <= requestPlayer; }
  bool IsFinalRound() const { return currentRound >= kRounds - 1; }
  int CurrentMapScene() const { return mapRound[static_cast<std::size_t>(currentRound)]; }

  // The run of this process, or none (not owned).
  static void Install(PvpRun* run);
  static PvpRun* Current();
  // The current run while it is under way, else none.
  static PvpRun* Active();
};

}  // namespace wr
