#pragma once
#include <cstdint>
#include <string>

namespace wr {

// Which daily counter a quest reads.
enum class DailyQuestType : std::int32_t {
  WinMatch = 0,     // dailyNumberOfMatchesWon
  PunchPlayer = 1,  // dailyNumberOfPunch
  PlayMatch = 2,    // dailyNumberOfMatches
  PlayPvp = 3,      // dailyNumberOfPvp
};

struct DailyQuestInfo {
  std::int32_t idQuest = 0;  // index into questDailyClaimed
  DailyQuestType type = DailyQuestType::WinMatch;
  std::string discribleQuest;
  std::int32_t numberOfTarget = 0;
  std::int32_t numberOfStarReward = 0;
};

}  // namespace wr
