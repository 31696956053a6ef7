#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace wr {

class QuestEndGameLine;

// End of a finished round: commits the round's counters to the daily quests (one save
// write) and lists the quests still open, one line every 0.2 s.
class QuestShowEndGame : public Component {
 public:
  static constexpr double kLineInterval = 0.2;

  std::vector<Ref<QuestEndGameLine>> lines;
  bool isCommitted = false;

  void Init();

 private:
  Routine ShowLines();
};

}  // namespace wr
