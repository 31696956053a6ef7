/*
 * Runs the game from the token toss to the closing popup. Enabling the object resets the totals
 * and spawns tokens; a pull pays energy and hands control to the claw, which calls back at the
 * top. Tokens touching the claw's inside then raise their kind's `rewardAmount`, which the results
 * popup lists and `ClaimRewards` books into `totals`. `ResetGame` clears the pull, and `CheckEnd`
 * closes the game once the energy is used up.
 */
#include "minigames/ClawMachine/GameController.h"

#include "minigames/ClawMachine/ClawController.h"
#include "minigames/ClawMachine/Reward.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "minigames/MinigameServices.h"
#include "minigames/PopupRewardItem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "progression/GameSounds.h"
#include "services/AudioObjectPlayer.h"

namespace wr::ClawMachine {

void GameController::Awake() {
  // The first instance keeps the slot, and `OnDestroy` empties it only for that instance.
  if (!ins) ins = this;
  if (pullBtn) pullBtn->AddListener([this] { PullReward(); });
  if (popupPanel && popupPanel->claimButton) popupPanel->claimButton->AddListener([this] { ClaimRewards(); });
  if (popupPanel && popupPanel->x2Button) popupPanel->x2Button->AddListener([this] { DoubleReward(); });
  if (clawController) clawController->game = this;
}

void GameController::OnDestroy() {
  if (ins == this) ins = nullptr;
}

void GameController::OnEnable() {
  UiMotion::Pop(transform());
  if (pullCostText) pullCostText->text = std::to_string(pullCost);
  totals.Reset(1);
  StartRoutine(SpawnRewards());
}

Routine GameController::SpawnRewards() {
  // Each showing is a fresh game: the tokens of an earlier one go.
  if (rewardsContainer)
    for (Reward* old : rewardsContainer->GetComponentsInChildren<Reward>(true))
      GameObject::Destroy(&old->gameObject());
  for (std::size_t kind = 0; kind < Rewards.size(); ++kind) {
    const MultiDimensionalArray& prize = Rewards[kind];
    // The upper bound is excluded: 2 and 5 give 2 to 4 tokens. When the maximum isn't above the
    // minimum, the minimum is the exact count.
    int count = prize.maxCount > prize.minCount ? Random::IntExclusive(prize.minCount, prize.maxCount)
                                                : prize.minCount;
    for (int n = 0; n < count; ++n) {
      GameObject* from = Random::Chance(0.5f) ? spawnPositionR.get() : spawnPositionL.get();
      // Sideways -2 to 2 and always downwards, 1 to 3; a draw of (1, -2) with `jumpForce` 80 gives
      // the impulse (80, -160).
      jump = {static_cast<float>(Random::IntInclusive(-2, 2)),
              -static_cast<float>(Random::IntInclusive(1, 3))};
      GameObject* obj =
          from ? Instantiate(prize.rewardTemplate, from->transform().position(),
                             rewardsContainer ? rewardsContainer->transform().rotation() : kIdentityRotation,
                             rewardsContainer ? &rewardsContainer->transform() : nullptr)
               : nullptr;
      if (obj) {
        obj->transform().SetPosition(from->transform().position());
        if (auto* token = obj->GetComponent<Reward>()) {
          // This is the index into `Rewards`, not a `RewardEnum` value; `OnTokenInClaw` uses it to
          // find the counter.
          token->rewardType = static_cast<int>(kind);
          token->game = this;
        }
        if (auto* body = obj->GetComponent<Rigidbody2D>()) body->AddImpulse(jump * jumpForce);
      }
      // One token per frame, which spreads the spawning out.
      co_await EndOfFrame();
    }
  }
}

void GameController::PullReward() {
  // Too little energy refuses the pull before anything is charged or moved.
  if (totals.totalEnergy < pullCost || !clawController) return;
  GameSounds::Play(GameSounds::kButton);
  if (effectPullBtn) effectPullBtn->SetActive(true);
  ClaimPullCost();
  UpdateRewardsAmount();
  clawController->PullingReward();
}

void GameController::ClaimPullCost() { totals.totalEnergy -= pullCost; }

void GameController::UpdateRewardsAmount() { totals.UpdateCounters(); }

void GameController::OnTokenInClaw(Reward& token) {
  if (!rewardsCollected || token.collisitonDetected) return;
  // The token lives on for 0.25 s while it shrinks, and this mark keeps another contact in that
  // time from counting it again.
  token.collisitonDetected = true;
  // Three tokens of `kDoubleKind` make an amount of 6, before any factor from the claim.
  Rewards[static_cast<std::size_t>(token.rewardType)].rewardAmount += token.rewardType == kDoubleKind ? 2 : 1;
  if (catchSound) catchSound->PlaySound();
  // Caught: the token pops out of sight.
  Tweens::Scale(token.transform(), 0.f, 0.25f).SetEase(Ease::InBack);
  // The delay equals the length of the shrink, so the two must be changed together.
  GameObject::Destroy(&token.gameObject(), 0.25f);
}

void GameController::OnClawBackUp() {
  if (confetiClaim) confetiClaim->SetActive(true);
  StartRoutine(ShowCatch());
}

Routine GameController::ShowCatch() {
  // The inside collider has only just been switched on; the pause leaves time for its contacts to
  // be counted before the amounts are read.
  co_await WaitSeconds(1);
  RewardResults();
}

// The popup opens even for an empty catch, because the claim is what leads to `ResetGame` and the
// unlocked buttons.
void GameController::RewardResults() {
  if (effectPullBtn) effectPullBtn->SetActive(false);
  for (const MultiDimensionalArray& prize : Rewards) {
    if (prize.rewardAmount <= 0) continue;
    GameObject* obj =
        Instantiate(popupRewardItem, vec3::zero, kIdentityRotation,
                    popupPanel && popupPanel->popupParent ? &popupPanel->popupParent->transform() : nullptr);
    if (auto* line = obj ? obj->GetComponent<PopupRewardItem>() : nullptr)
      line->Show(prize.icon, prize.rewardAmount);
    // Kept so that `ResetGame` can remove the lines before the next pull's results.
    if (obj) lines_.emplace_back(obj);
  }
  resultsShown_ = true;
  if (popupPanel) popupPanel->Open();
}

void GameController::ClaimRewards() {
  // Once only: the doubling may arrive from the ad service after a normal claim.
  if (!resultsShown_) return;
  resultsShown_ = false;
  GameSounds::Play(GameSounds::kButton);
  // Read after the guard, so a repeated claim doesn't reach the multiplier.
  const int factor = MinigameServices::TakeMultiplier();
  for (std::size_t kind = 0; kind < Rewards.size(); ++kind) {
    const MultiDimensionalArray& prize = Rewards[kind];
    if (prize.rewardAmount <= 0) continue;
    // A kind that can't be booked is logged by its index and the remaining kinds are still paid.
    if (!totals.Book(prize.rewardType, prize.rewardAmount * factor))
      Log::Warning(kNoCategoryLog + std::to_string(kind));
    if (prize.rewardType == RewardEnum::Ticket && confetiEffect) confetiEffect->SetActive(true);
  }
  UpdateRewardsAmount();
  // Comes after the booking because it zeroes the amounts, and because energy just won has to be
  // in `totals` when `CheckEnd` looks.
  ResetGame();
}

// Books nothing by itself; `ClaimRewards` applies whatever factor `TakeMultiplier` returns.
void GameController::DoubleReward() { MinigameServices::RequestDoubling(); }

void GameController::ResetGame() {
  if (popupPanel) popupPanel->Close();
  for (auto& line : lines_)
    if (line) GameObject::Destroy(line.get());
  lines_.clear();
  for (MultiDimensionalArray& prize : Rewards) prize.rewardAmount = 0;
  if (clawController) {
    // Off again, so the next descent doesn't catch tokens on its way down.
    clawController->ActivateInSideCollider(false);
    clawController->ClawControlButtonsSettings(true);
    clawController->isClawMoving = false;
  }
  CheckEnd();
}

void GameController::CheckEnd() {
  if (totals.totalEnergy > 0) return;
  // The sums cover all pulls since `OnEnable` reset them, not just the last one.
  if (minigameRewardPopup) minigameRewardPopup->Init(totals.totalGold, totals.totalGem, totals.totalTicket);
  gameObject().SetActive(false);
}

}  // namespace wr::ClawMachine
