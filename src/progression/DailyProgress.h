#pragma once
#include "data/DailyQuestInfo.h"
#include "data/DataBase.h"

namespace wr {

// Today's count for a daily quest: the saved counter its type names (0 for any other type).
int DailyProgress(const QuestDataInfo& quests, DailyQuestType type);

}  // namespace wr
