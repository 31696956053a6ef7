/*
 * Turns a press on the PvP button into a run. OnClick ends the tutorial if its PvP hint is the
 * current step, takes one gold ticket from the save and starts StartRun, which waits a second
 * before asking the PvP manager to pick a map.
 */
#include "frontend/PvpButton.h"

#include "data/TutorialSteps.h"
#include "frontend/PopupPvpWarning.h"
#include "frontend/StageManager.h"
#include "frontend/StageTutorial.h"
#include "frontend/TutorialHand.h"
#include "platform/ui/Button.h"
#include "services/SoundIds.h"
#include "services/StageServices.h"

namespace wr {
namespace {
constexpr double kRunStartDelay = 1;
}  // namespace

void PvpButton::Start() {
  if (!btn) btn = GetComponent<Button>();
  if (btn) btn->AddListener([this] { OnClick(); });
  RefreshTickets();
}

void PvpButton::OnClick() {
  if (isStarting_) return;
  Stage::PlaySfx(sfx::kClick);
  // Checked before the ticket count, so this press finishes the tutorial even when no ticket is
  // left and the warning opens instead.
  if (Stage::Step() == TutorialSteps::kPvpHint) {
    OnDisableHand();
    FinishTutorial();
  }
  SkinData* save = Stage::Save();
  if (!save) return;
  if (save->database.playerInfo.goldTicket <= 0) {
    if (popupPvpWarning) popupPvpWarning->Open();
    return;
  }
  save->AddTicket(-1, true);
  RefreshTickets();
  StartRoutine(StartRun());
}

void PvpButton::FinishTutorial() {
  Stage::SetStep(TutorialSteps::kFinished);
  StageTutorial::InitOnHome();
  Stage::SendStep(9, "START_PVP");
}

Routine PvpButton::StartRun() {
  // From here on OnClick returns early, so presses during the wait spend no second ticket.
  isStarting_ = true;
  if (btn) btn->interactable = false;
  if (fxMinus) fxMinus->SetActive(true);
  co_await WaitSeconds(kRunStartDelay);
  if (StageManager::Instance) StageManager::Instance->pvpManager.DetectMapToPlay();
}

void PvpButton::RefreshTickets() {
  SkinData* save = Stage::Save();
  if (ticketCount && save) ticketCount->text = "x" + std::to_string(save->database.playerInfo.goldTicket);
}

void PvpButton::OnShowHand() {
  if (tutorialHand) tutorialHand->Show();
}

void PvpButton::OnDisableHand() {
  if (tutorialHand) tutorialHand->Hide();
}

}  // namespace wr
