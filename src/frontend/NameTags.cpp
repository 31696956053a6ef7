#include "frontend/NameTags.h"

// Rounds come from the match layer; a build without it has no name tags to switch.
#if __has_include("match/GameManager.h")
#include "frontend/NameManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#define WR_HAS_ROUNDS 1
#endif

namespace wr::NameTags {

void ShowAll([[maybe_unused]] bool show) {
#ifdef WR_HAS_ROUNDS
  GameManager* round = GameManager::Instance;
  if (!round) return;
  for (const Ref<Player>& p : round->playerList)
    if (p && p->nameManager) p->nameManager->gameObject().SetActive(show);
#endif
}

}  // namespace wr::NameTags
