#pragma once
#include <vector>

#include "match/RoundQuestDisplay.h"

namespace wr {

class QuestEndGameLine;

// End of a finished round: commits the round's counters to the daily quests (one save
// write) and lists the quests still open, one line every 0.2 s.
class QuestShowEndGame : public RoundQuestDisplay {
 public:
  static constexpr double kLineInterval = 0.2;

  std::vector<Ref<QuestEndGameLine>> lines;
  bool isCommitted = false;

  void Init() override;

 private:
  Routine ShowLines();
};

}  // namespace wr
