/*
 * Matches legend elements to prize kinds by index; an element beyond the last kind, or whose kind
 * has `maxCount` 0, is hidden.
 */
#include "minigames/ClawMachine/UIProfileController.h"

#include "minigames/ClawMachine/GameController.h"

namespace wr::ClawMachine {

void UIProfileController::SetActiveElements() {
  if (!game) return;
  for (std::size_t i = 0; i < UIProfileElements.size(); ++i)
    if (UIProfileElements[i])
      UIProfileElements[i]->SetActive(i < game->Rewards.size() && game->Rewards[i].maxCount > 0);
}

}  // namespace wr::ClawMachine
