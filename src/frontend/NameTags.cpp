/*
 * Switches the name tags of the round's players together, skipping empty player entries and
 * players without a tag.
 */
#include "frontend/NameTags.h"

#include "match/GameManager.h"
#include "match/NameManager.h"
#include "match/Player.h"

namespace wr::NameTags {

void ShowAll(bool show) {
  GameManager* round = GameManager::Instance;
  if (!round) return;
  for (const Ref<Player>& p : round->playerList)
    if (p && p->nameManager) p->nameManager->gameObject().SetActive(show);
}

}  // namespace wr::NameTags
