/*
 * Maps a quest type to the saved daily counter that measures it, without changing the save.
 */
#include "progression/DailyProgress.h"

namespace wr {

int DailyProgress(const QuestDataInfo& quests, DailyQuestType type) {
  switch (type) {
    case DailyQuestType::WinMatch:
      return quests.dailyNumberOfMatchesWon;
    case DailyQuestType::PunchPlayer:
      return quests.dailyNumberOfPunch;
    case DailyQuestType::PlayMatch:
      return quests.dailyNumberOfMatches;
    case DailyQuestType::PlayPvp:
      return quests.dailyNumberOfPvp;
  }
  // Types without a case land here and read as no progress.
  return 0;
}

}  // namespace wr
