#include <vector>

#include "data/Catalogues.h"

namespace wr {
namespace {
// Five a day, one claim slot each, covering every kind of daily counter.
std::vector<DailyQuestInfo> BuildDailyQuests() {
  return {
      {0, DailyQuestType::PlayMatch, "Play 3 matches", 3, 10},
      {1, DailyQuestType::WinMatch, "Win 1 match", 1, 15},
      {2, DailyQuestType::PunchPlayer, "Land 20 punches", 20, 15},
      {3, DailyQuestType::PlayPvp, "Play 2 PvP rounds", 2, 20},
      {4, DailyQuestType::WinMatch, "Win 3 matches", 3, 25},
  };
}
}  // namespace
WR_REGISTER_AUTHORED(DailyQuestCatalogue, BuildDailyQuests);
}  // namespace wr
