/*
 * Plays a round's opening as a coroutine: camera and jingle, the tutorial step with its event, a
 * pause, then the help pages or straight on to OnGotIt. OnGotIt is the single way out and starts
 * the count-down. The flag isActived lets that happen once, even if the pages are closed again
 * later.
 */
#include "frontend/TutorialManager.h"

#include "match/AutoPilot.h"
#include "match/CountDownManager.h"
#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/ui/UiMotion.h"
#include "services/SoundIds.h"

namespace wr {
namespace {
const std::string& SceneKey() { return SceneManager::activeSceneName(); }
UIManager* Ui() { return GameManager::Instance ? GameManager::Instance->uiManager.get() : nullptr; }
}  // namespace

void TutorialManager::ShowTitle() {
  if (UIManager* ui = Ui(); ui && ui->gameTitle) ui->gameTitle->SetActive(true);
}

Routine TutorialManager::ShowTutorial() {
  MatchServices& services = MatchServices::Get();
  if (tutorialCamera) tutorialCamera->SetActive(true);
  services.StopBGM();
  services.PlayInter(jingle::kOpeningShot, 1);
  int step = services.TutorialStep();
  // The first round waits 1 + 1 + 3 = 5 seconds before help or count-down, other rounds 3. The
  // title is shown in this branch alone.
  if (step == 0) {
    services.RequestTrackingPermission();
    co_await WaitSeconds(1);
    services.SetTutorialStep(1);
    services.SendStepEvent(2, "START_MAP_1");
    ShowTitle();
    co_await WaitSeconds(1);
  } else if (step == 8) {
    // Step 9 is what StageUIManager::CheckFristPlay looks for when the player returns home.
    services.SetTutorialStep(9);
    services.SendStepEvent(4, "START_MAP_2");
  } else if (step == 11) {
    services.SetTutorialStep(12);
    if (GameManager::Instance) services.SendStepEvent(7, "START_" + MapName(GameManager::Instance->mapID));
  } else if (services.LastStepEvent() == 10) {
    services.SendStepEvent(11, "START_NEW_GAME");
  }
  co_await WaitSeconds(3);
  // Nobody reads help pages in an autoplayed round.
  if (services.GetPref(SceneKey(), 0) != 0 || AutoPilot::enabled())
    OnGotIt();
  else
    InitTutorial();
}

void TutorialManager::InitTutorial() {
  // Marked as seen when the pages open, not when they are dismissed, so leaving midway does not
  // bring them back next time.
  MatchServices::Get().SetPref(SceneKey(), 1);
  if (tutorialCommic) tutorialCommic->SetActive(true);
  currentTut = 0;
  for (size_t i = 0; i < tutorialInfo.size(); ++i) tutorialInfo[i].OnShow(i == 0);
}

void TutorialManager::OnArrow(bool isTurnRight) {
  MatchServices::Get().PlaySound(sfx::kClick, 1);
  UiMotion::Pop(transform());
  int n = static_cast<int>(tutorialInfo.size());
  // With no pages, the modulo below would divide by zero.
  if (n == 0) return;
  tutorialInfo[currentTut].OnShow(false);
  // Wraps in both directions. The added n is needed because % keeps the sign: with 3 pages, left
  // from page 0 gives -1, then 2, and right from page 2 gives 0.
  currentTut = ((isTurnRight ? currentTut + 1 : currentTut - 1) % n + n) % n;
  tutorialInfo[currentTut].OnShow(true);
}

void TutorialManager::OnGotIt() {
  MatchServices& services = MatchServices::Get();
  services.PlaySound(sfx::kClick, 1);
  if (tutorialCommic) tutorialCommic->SetActive(false);
  services.StopInter();
  // A later call still clicks and hides the pages but does not start a second count-down.
  if (isActived) {
    if (tutorialCamera) tutorialCamera->SetActive(false);
    // The opening's title makes way for the count-down.
    if (UIManager* ui = Ui(); ui && ui->gameTitle) ui->gameTitle->SetActive(false);
    if (UIManager* ui = Ui(); ui && ui->countDownManager) ui->countDownManager->Init();
  }
  isActived = false;
}

}  // namespace wr
