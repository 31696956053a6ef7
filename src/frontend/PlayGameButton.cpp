/*
 * Opens map selection through the loading bar on a click, after handling the tutorial step the
 * player is at.
 */
#include "frontend/PlayGameButton.h"

#include "frontend/LoadingManager.h"
#include "frontend/StageUIManager.h"
#include "frontend/TutorialHand.h"
#include "platform/ui/Button.h"
#include "services/StageServices.h"

namespace wr {

void PlayGameButton::Start() {
  if (auto* button = GetComponent<Button>()) button->AddListener([this] { OnClick(); });
  // A hint assigned beforehand wins over one found on this object.
  if (!hint) hint = GetComponent<TutorialHand>();
}

void PlayGameButton::OnClick() {
  switch (Stage::Step()) {
    // This click is the one the hand asked for, so the hand goes and the tutorial moves on.
    case 4:
      OnDisableHand();
      Stage::SetStep(5);
      break;
    case 10:
      // Only reported; the step does not advance here.
      Stage::SendStep(6, "HIT_PLAY_BUTTON");
      break;
    default:
      break;
  }
  if (StageUIManager* home = StageUIManager::Instance)
    home->ShowLoading(LoadingManager::OpenMapSelection, LoadingManager::RandomBarTime(), 0);
}

void PlayGameButton::OnShowHand() {
  if (hint) hint->Show();
}

void PlayGameButton::OnDisableHand() {
  if (hint) hint->Hide();
}

}  // namespace wr
