/*
 * Carries a knockout run from round to round: who goes on, how many enter and how many qualify.
 * One installed pointer serves the whole process, and Active gives it out only while a run is
 * under way.
 */
#include "match/PvpRun.h"

#include <algorithm>

namespace wr {
namespace {
PvpRun* gInstalledPvpRun = nullptr;
// Qualifiers of rounds 2 to 5; the first round's are kFirstQualifiers.
constexpr std::array<int, PvpRun::kRounds - 1> kLaterQualifiers{30, 20, 10, 1};
}  // namespace

void PvpRun::OnResetPvp() {
  isPvpActive = false;
  currentRound = 0;
  numberBotRemain = kEntrants;
  requestPlayer = kFirstQualifiers;
  botIdList.clear();
}

void PvpRun::AdvanceRound() {
  if (IsFinalRound()) return;
  numberBotRemain = requestPlayer;
  // Indexed by the round being left, so the increment comes after. Leaving round 0 makes the field
  // 40 and the next cut 30.
  requestPlayer = kLaterQualifiers[static_cast<std::size_t>(currentRound)];
  ++currentRound;
}

void PvpRun::CarrySurvivors(const std::vector<PlayerInfo>& participants) {
  botIdList.clear();
  for (const PlayerInfo& p : participants) {
    if (p.isEliminated || p.isPlayer) continue;
    PlayerInfo carried;
    carried.Init(p.botName, p.skinId, p.idDatabase);
    botIdList.push_back(carried);
  }
}

void PvpRun::Install(PvpRun* run) { gInstalledPvpRun = run; }

PvpRun* PvpRun::Current() { return gInstalledPvpRun; }

PvpRun* PvpRun::Active() {
  return gInstalledPvpRun && gInstalledPvpRun->isPvpActive ? gInstalledPvpRun : nullptr;
}

}  // namespace wr
