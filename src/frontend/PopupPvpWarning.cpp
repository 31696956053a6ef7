/*
 * Offers a rewarded ad as payment for a PvP run. Start registers the reward handler under the same
 * ad kind that OnFreePlay requests, so the two must keep using one constant.
 */
#include "frontend/PopupPvpWarning.h"

#include "frontend/StageManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"
#include "services/SoundIds.h"
#include "services/StageServices.h"

namespace wr {

void PopupPvpWarning::Start() {
  if (freePlayBtn) freePlayBtn->AddListener([this] { OnFreePlay(); });
  if (closeBtn) closeBtn->AddListener([this] { OnClose(); });
  // The ad's reward starts a run without a ticket.
  if (AdsManager* ads = Stage::Ads())
    ads->SetRewardHandler(kFreePvpReward, [] {
      // Captures nothing and looks the stage up when called, so it does not need this popup to
      // exist still.
      if (StageManager::Instance) StageManager::Instance->pvpManager.DetectMapToPlay();
    });
}

void PopupPvpWarning::Open() {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

void PopupPvpWarning::OnFreePlay() {
  Stage::PlaySfx(sfx::kClick);
  gameObject().SetActive(false);
  // The popup is already hidden here, whatever becomes of the ad; the run starts from the reward
  // handler.
  if (AdsManager* ads = Stage::Ads()) ads->ShowRewardedAd(kFreePvpReward);
}

void PopupPvpWarning::OnClose() {
  Stage::PlaySfx(sfx::kClick);
  gameObject().SetActive(false);
}

}  // namespace wr
