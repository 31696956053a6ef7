#include "minigames/MiniGameManager.h"

#include "minigames/FortuneWheel/GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "services/AdsManager.h"
#include "services/SharedManagers.h"

namespace wr {

void MiniGameManager::Start() {
  if (SharedManagers::Instance && SharedManagers::Instance->adsManager)
    SharedManagers::Instance->adsManager->SetRewardHandler(kAdKind, [self = Ref<MiniGameManager>(this)] {
      if (self) self->ActiveDoubleReward();
    });
}

void MiniGameManager::Init() { StartRoutine(DelayShowMiniGame()); }

Routine MiniGameManager::DelayShowMiniGame() {
  co_await WaitSeconds(1);
  std::vector<int> built;
  for (std::size_t i = 0; i < minigameSlots.size(); ++i)
    if (minigameSlots[i]) built.push_back(static_cast<int>(i));
  if (built.empty()) {
    Log::Error("No minigame to show");
    co_return;
  }
  int a = built[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(built.size())))];
  minigameSlots[static_cast<std::size_t>(a)]->SetActive(true);
  currentNameSpcae = a;
}

void MiniGameManager::ActiveDoubleReward() {
  if (SharedManagers::Instance) SharedManagers::Instance->rewardMultiplier = 2;
  Log::Info("Reward multiplier 2");
  switch (currentNameSpcae) {
    case kFortuneWheel:
      if (FortuneWheel::GameController::ins) FortuneWheel::GameController::ins->ClaimReward();
      break;
    default:
      // No game of that slot is in the build, so nothing books the doubled prize.
      if (SharedManagers::Instance) SharedManagers::Instance->rewardMultiplier = 1;
      break;
  }
}

}  // namespace wr
