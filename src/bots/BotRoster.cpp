/*
 * Decides the number of bots, their league rows and their team seats, using nothing but its
 * arguments and the random source.
 */
#include "bots/BotRoster.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace wr {

// The order of the tests is the priority: a tournament overrides the team size, which overrides
// the single-bot setting.
int BotRoster::BotCount(const Mode& mode) {
  if (mode.isPvpActive) return std::max(0, mode.numberBotRemain - 1);
  if (mode.isTeamGame) return 13;
  if (mode.isOnlyOneBot) return 1;
  return 14;
}

std::vector<int> BotRoster::DrawRows(int count, int leaderboardRows) {
  std::vector<int> rows;
  // Redrawing taken rows only terminates when enough free rows exist.
  count = std::clamp(count, 0, std::max(0, leaderboardRows - 1));
  while (static_cast<int>(rows.size()) < count) {
    int r = Random::IntInclusive(0, leaderboardRows - 2);
    if (std::find(rows.begin(), rows.end(), r) == rows.end()) rows.push_back(r);
  }
  return rows;
}

BotRoster::TeamSeat BotRoster::SeatForSlot(int slot, int botCount) {
  // With 13 bots the first team gets 12 / 2 = 6, so slot 6 becomes seat 0 of team 1.
  int firstTeamSize = (botCount - 1) / 2;
  if (slot < firstTeamSize) return {0, slot};
  return {1, slot - firstTeamSize};
}

}  // namespace wr
