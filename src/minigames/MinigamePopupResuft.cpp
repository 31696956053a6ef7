/*
 * Shows and hides the popup through its object's active flag; isOpen reads the state in the
 * hierarchy, so an inactive parent also counts as closed.
 */
#include "minigames/MinigamePopupResuft.h"

#include "platform/ui/UiMotion.h"
#include "progression/GameSounds.h"

namespace wr {

void MinigamePopupResuft::Open() {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
  GameSounds::Play(GameSounds::kRewardShown);
}

void MinigamePopupResuft::Close() { gameObject().SetActive(false); }

bool MinigamePopupResuft::isOpen() const { return gameObject().activeInHierarchy(); }

}  // namespace wr
