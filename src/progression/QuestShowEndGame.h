#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace wr {

class QuestEndGameLine;

// End of a finished round: commits the round's counters to the daily quests (one save
// write) and lists the quests still open.
class QuestShowEndGame : public Component {
 public:
  std::vector<Ref<QuestEndGameLine>> lines;
  bool isCommitted = false;

  void Init();
};

}  // namespace wr
