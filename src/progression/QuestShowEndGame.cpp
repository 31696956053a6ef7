/*
 * Saves the round's quest counters once, then a routine reveals the open quests one by one.
 */
#include "progression/QuestShowEndGame.h"

#include "match/MatchServices.h"
#include "platform/core/GameObject.h"
#include "progression/QuestEndGameLine.h"

namespace wr {

void QuestShowEndGame::Init() {
  if (isCommitted) return;  // one round, one commit
  isCommitted = true;
  MatchServices::Get().CommitQuestCounters();
  gameObject().SetActive(true);
  // Hidden first, so spare lines stay hidden when fewer quests are open than there are lines.
  for (const Ref<QuestEndGameLine>& line : lines)
    if (line) line->gameObject().SetActive(false);
  StartRoutine(ShowLines());
}

Routine QuestShowEndGame::ShowLines() {
  std::vector<MatchServices::QuestProgress> open = MatchServices::Get().OpenDailyQuests();
  for (size_t i = 0; i < lines.size() && i < open.size(); ++i) {
    if (i > 0) co_await WaitSeconds(kLineInterval);
    // A missing line still uses up its quest and its wait.
    if (!lines[i]) continue;
    lines[i]->gameObject().SetActive(true);
    lines[i]->Init(open[i].title, open[i].current, open[i].target);
  }
}

}  // namespace wr
