/*
 * Draws one minigame panel to show and routes a paid doubling ad to that game's claim. Start
 * registers the ad handler, while Init begins the delayed draw that stores the chosen slot in
 * currentNameSpcae. When the ad pays, the multiplier goes to 2, the stored slot selects the
 * controller, and its claim books the prize.
 */
#include "minigames/MiniGameManager.h"

#include "minigames/ClawMachine/GameController.h"
#include "minigames/DropGame/GameController.h"
#include "minigames/FortuneWheel/GameController.h"
#include "minigames/HitReward/GameController.h"
#include "minigames/MinigameServices.h"
#include "minigames/SlotMachine/GameController.h"
#include "minigames/TreasureHunt/GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "services/AdsManager.h"
#include "services/SharedManagers.h"

namespace wr {

void MiniGameManager::Start() {
  // The handler tests its Ref to the hub before the call, because the ad's answer can come long
  // after this registration.
  if (AdsManager* ads = MinigameServices::Ads())
    ads->SetRewardHandler(MinigameServices::kAdKind, [self = Ref<MiniGameManager>(this)] {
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
  // Draws from the filled slots, then keeps the slot number rather than the position in built.
  // With slots 0, 2 and 3 filled, a draw of 1 gives slot 2, the knife hit.
  int a = built[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(built.size())))];
  minigameSlots[static_cast<std::size_t>(a)]->SetActive(true);
  currentNameSpcae = a;
}

void MiniGameManager::ActiveDoubleReward() {
  // Must precede the claim, which reads the factor while booking.
  MinigameServices::SetMultiplier(2);
  Log::Info("Reward multiplier 2");
  ClaimShownGame();
  // A doubling that no prize took (none on show) must not linger into a later one.
  MinigameServices::SetMultiplier(1);
}

void MiniGameManager::ClaimShownGame() {
  // Before the draw the value is still -1, which lands in default and claims nothing.
  switch (currentNameSpcae) {
    case kClawMachine:
      if (ClawMachine::GameController::ins) ClawMachine::GameController::ins->ClaimRewards();
      break;
    case kCoinDrop:
      if (DropGame::GameController::ins) DropGame::GameController::ins->ClaimReward();
      break;
    case kKnifeHit:
      if (HitReward::GameController::ins) HitReward::GameController::ins->ClaimReward();
      break;
    case kFortuneWheel:
      if (FortuneWheel::GameController::ins) FortuneWheel::GameController::ins->ClaimReward();
      break;
    case kSlotMachine:
      if (SlotMachine::GameController::ins) SlotMachine::GameController::ins->ClaimReward();
      break;
    case kTreasureHunt:
      if (TreasureHunt::GameController::ins) TreasureHunt::GameController::ins->ClaimRewards();
      break;
    default:
      break;
  }
}

}  // namespace wr
