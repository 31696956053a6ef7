/*
 * Gives the minigames static access to an installed service object and holds a fallback multiplier
 * for when there is none. Reads and writes choose the store at each call, so installing or
 * removing a service switches which multiplier is used.
 */
#include "minigames/MinigameServices.h"

#include "services/AdsManager.h"

namespace wr {
namespace minigame_services {
MinigameServices* installed = nullptr;
int unlinkedMultiplier = 1;
}  // namespace minigame_services

void MinigameServices::Install(MinigameServices* services) { minigame_services::installed = services; }

AdsManager* MinigameServices::Ads() {
  return minigame_services::installed ? minigame_services::installed->AdsManagerOfStage() : nullptr;
}

int MinigameServices::Multiplier() {
  return minigame_services::installed ? minigame_services::installed->MultiplierOfStage()
                                      : minigame_services::unlinkedMultiplier;
}

void MinigameServices::SetMultiplier(int value) {
  (minigame_services::installed ? minigame_services::installed->MultiplierOfStage()
                                : minigame_services::unlinkedMultiplier) = value;
}

// Reads before resetting: after a doubling the first call returns 2 and the next returns 1.
int MinigameServices::TakeMultiplier() {
  int factor = Multiplier();
  SetMultiplier(1);
  return factor;
}

// Without an ad manager the request does nothing, and the prize stays claimable at its normal
// value.
void MinigameServices::RequestDoubling() {
  if (AdsManager* ads = Ads()) ads->ShowRewardedAd(kAdKind);
}

}  // namespace wr
