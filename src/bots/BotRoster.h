#pragma once
#include <vector>

namespace wr {

// How many bots a match gets, which league rows they stand for and where the team maps seat
// them. Pure rules, kept apart from the spawner so they can be checked alone.
struct BotRoster {
  struct Mode {
    bool isPvpActive = false;
    int numberBotRemain = 0;  // tournament entrants of the coming round, player included
    bool isTeamGame = false;
    bool isOnlyOneBot = false;
  };
  static int BotCount(const Mode& mode);

  // `count` distinct rows drawn uniformly from 0..leaderboardRows-2 (the last row is the
  // player's), in the order drawn. Asks for no more rows than exist.
  static std::vector<int> DrawRows(int count, int leaderboardRows);

  struct TeamSeat {
    int team = 0;
    int seat = 0;  // index into that team's spawn points
  };
  // With `botCount` bots, slots below (botCount - 1) / 2 join team 0 beside the player.
  static TeamSeat SeatForSlot(int slot, int botCount);
};

}  // namespace wr
