#include "progression/QuestShowEndGame.h"

#include "match/MatchServices.h"
#include "platform/core/GameObject.h"
#include "progression/QuestEndGameLine.h"

namespace wr {

void QuestShowEndGame::Init() {
  if (isCommitted) return;  // one round, one commit
  isCommitted = true;
  MatchServices& services = MatchServices::Get();
  services.CommitQuestCounters();
  gameObject().SetActive(true);
  std::vector<MatchServices::QuestProgress> open = services.OpenDailyQuests();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i]) continue;
    bool used = i < open.size();
    lines[i]->gameObject().SetActive(used);
    if (used) lines[i]->Init(open[i].title, open[i].current, open[i].target);
  }
}

}  // namespace wr
