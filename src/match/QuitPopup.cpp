/*
 * Opens, confirms and closes the popup for leaving a match, keeping isOpen in step with the
 * object's visibility.
 */
#include "match/QuitPopup.h"

#include "match/GameManager.h"
#include "match/MatchNetwork.h"
#include "match/MatchServices.h"
#include "match/PvpRun.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiMotion.h"
#include "services/SoundIds.h"

namespace wr {
namespace {
void Click() {
  if (MatchServices::Installed()) MatchServices::Get().PlaySound(sfx::kClick, 1);
}
}  // namespace

void QuitPopup::OnQuitBtn() {
  if (GameManager::Instance && GameManager::Instance->isEndGame) return;
  Click();
  isOpen = true;
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

void QuitPopup::Close() {
  Click();
  Hide();
}

// Closes without a click; RoundOverManager uses this when a round ends.
void QuitPopup::Hide() {
  isOpen = false;
  gameObject().SetActive(false);
}

void QuitPopup::OnYes() {
  MatchServices& services = MatchServices::Get();
  if (MatchNetwork* online = MatchNetwork::Installed()) online->LeaveOnline();
  services.ResetCacheQuest();
  // Leaving a PvP round gives the run up.
  if (PvpRun* run = PvpRun::Active()) run->OnResetPvp();
  Click();
  Hide();
  services.LoadHome();
}

}  // namespace wr
