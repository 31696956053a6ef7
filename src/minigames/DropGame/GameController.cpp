/*
 * Runs a game of coin drops as a loop. OnEnable lays out the prizes and a coin, DropCoin spends an
 * energy and leaves the coin to physics, and OnCoinLanded either shows the slot's prize or counts
 * the coin as lost. Claimed, lost and stuck coins all end in ResetGame, which puts up a new coin
 * before it checks whether energy is left. The totals carry energy and winnings through the game,
 * and rewardSelected_ marks a prize that is shown but not yet booked.
 */
#include "minigames/DropGame/GameController.h"

#include "minigames/DropGame/CoinObject.h"
#include "minigames/DropGame/Reward.h"
#include "minigames/MinigameCoinSlotObject.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "minigames/MinigameServices.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "progression/GameSounds.h"
#include "services/AudioObjectPlayer.h"

namespace wr::DropGame {
namespace drop_game {
constexpr float kStuckSpeed = 0.01f;
}

void GameController::Awake() {
  if (!ins) ins = this;
  if (dropButton) dropButton->AddListener([this] { DropCoin(); });
  if (popupPanel && popupPanel->claimButton) popupPanel->claimButton->AddListener([this] { ClaimReward(); });
  if (popupPanel && popupPanel->x2Button) popupPanel->x2Button->AddListener([this] { DoubleReward(); });
  if (closeBtn) closeBtn->AddListener([this] { OnClose(); });
}

void GameController::OnDestroy() {
  // A second controller that did not become ins must not clear it for the first.
  if (ins == this) ins = nullptr;
}

void GameController::OnEnable() {
  UiMotion::Pop(transform());
  totals.Reset(1);
  previousEnergy = 1;
  // A new game: every slot pays again.
  for (auto* slot : GetComponentsInChildren<MinigameCoinSlotObject>(true)) slot->isClaimed = false;
  ShowClose(false);
  // The button stays off until SpawnRewards reaches its end and calls MoveCoin, so the coin can't
  // be dropped while the prizes are still appearing.
  if (dropButton) dropButton->interactable = false;
  StartRoutine(SpawnRewards());
  SpawnCoin();
}

Routine GameController::SpawnRewards() {
  for (auto& display : displays_)
    if (display) GameObject::Destroy(display.get());
  displays_.clear();
  // Stops at the shorter list, so a prize without a place gets no display.
  for (std::size_t r = 0; r < RewardSlots.size() && r < rewardSpawnPosition.size(); ++r) {
    GameObject* place = rewardSpawnPosition[r].get();
    GameObject* obj =
        place ? Instantiate(RewardSlots[r].rewardTemplate, vec3::zero, kIdentityRotation, &place->transform())
              : nullptr;
    if (auto* display = obj ? obj->GetComponent<Reward>() : nullptr) {
      obj->transform().SetLocalPosition(vec3::zero);
      display->Show(RewardSlots[r].icon, RewardSlots[r].rewardAmount);
      obj->transform().SetLocalScale(Vec3{0.01f});
      Tweens::Scale(obj->transform(), 1.f, 0.3f).SetEase(Ease::OutBack);
      displays_.emplace_back(obj);
    }
    // Staggers the displays: ten slots at the default 0.1 s hold MoveCoin back for about a second.
    co_await WaitSeconds(waitTime);
  }
  MoveCoin();
}

void GameController::SpawnCoin() {
  GameObject* obj = Instantiate(coinObjectTemplate, vec3::zero,
                                coinContainer ? coinContainer->transform().rotation() : kIdentityRotation,
                                coinContainer ? &coinContainer->transform() : nullptr);
  if (!obj) return;
  obj->transform().SetLocalPosition(vec3::zero);
  coinObject = obj;
  coinRg = obj->GetComponent<Rigidbody2D>();
  // Without this link the coin would ignore the slots it falls into.
  if (auto* coin = obj->GetComponent<CoinObject>()) coin->game = this;
}

void GameController::MoveCoin() {
  isDrop = false;
  if (dropButton) dropButton->interactable = true;
  if (!coinObject) return;
  Ref<GameObject> coin = coinObject;
  // From the middle the coin covers 350 units in 0.5 s, then swings the full 700 between the ends
  // in 1 s each way, so the average speed stays the same. The callback checks its own reference
  // because the coin may be destroyed before the first stretch is over.
  Tweens::LocalMoveX(coinObject->transform(), kSlideX, 0.5f).SetEase(Ease::Linear).OnComplete([coin] {
    if (!coin) return;
    Tweens::LocalMoveX(coin->transform(), -kSlideX, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  });
}

void GameController::DropCoin() {
  if (totals.totalEnergy < 1 || !coinObject || !coinRg) return;
  GameSounds::Play(GameSounds::kButton);
  // The swing has no end of its own; left running, it would go on setting the coin's x while
  // physics moves it.
  Tweens::Kill(&coinObject->transform());
  if (minusFx) minusFx->SetActive(true);
  if (dropButton) dropButton->interactable = false;
  isDrop = true;
  ClaimDropCost();
  coinRg->SetBodyType(BodyType2D::Dynamic);
}

void GameController::ClaimDropCost() {
  --totals.totalEnergy;
  totals.ShowEnergy();
}

void GameController::ShowClose(bool on) {
  // Update calls this on each frame of a drop, so the object is switched only when its state
  // differs.
  if (closeBtn && closeBtn->gameObject().activeSelf() != on) closeBtn->gameObject().SetActive(on);
}

void GameController::Update(float) {
  // A dropped coin that is all but still counts as stuck and brings up the close button; if it
  // gets moving again the button goes away.
  if (isDrop && coinRg) ShowClose(glm::length(coinRg->velocity()) <= drop_game::kStuckSpeed);
}

void GameController::OnClose() {
  // Gives back the energy the stuck drop cost. It has to come before OnDropFail, whose reset ends
  // the game at zero: a last drop goes from 1 to 0, and closing makes it 1 again, so play goes on.
  ++totals.totalEnergy;
  totals.ShowEnergy();
  if (coinObject) OnDropFail(*coinObject);
  ShowClose(false);
}

void GameController::OnCoinLanded(CoinObject& coin, MinigameCoinSlotObject& slot) {
  // Stops Update from taking the coin now resting in the slot for a stuck one.
  isDrop = false;
  if (slot.isClaimed) {
    coin.collisitonDetected = true;
    OnDropFail(slot.gameObject());
  } else {
    slot.isClaimed = true;
    if (landSound) landSound->PlaySound();
    // Must run before RewardResults, which finds the prize by the index stored here.
    coin.SetRewardIndex(slot.slotId);
    RewardResults();
  }
  if (minusFx) minusFx->SetActive(false);
  ShowClose(false);
}

// Ends a drop without a prize, for a slot that has already paid or a stuck coin; in the second
// case the coin itself is passed as the slot. The poof is placed before ResetGame, which destroys
// the coin whose position it takes.
void GameController::OnDropFail(GameObject& slot) {
  if (coinObject) {
    GameObject* poof = Instantiate(deleteCoinTemplate, coinObject->transform().position(), kIdentityRotation,
                                   &slot.transform());
    if (poof) poof->transform().SetPosition(coinObject->transform().position());
  }
  UpdateRewardsAmount();
  ResetGame();
}

// Only shows the prize; ClaimReward books it. The slot's slotId has to be a valid index into
// RewardSlots, as it is used here unchecked.
void GameController::RewardResults() {
  const MultiDimensionalArray& prize = RewardSlots[static_cast<std::size_t>(collectedRewardIndex)];
  if (static_cast<std::size_t>(collectedRewardIndex) < displays_.size() && displays_[collectedRewardIndex])
    if (auto* display = displays_[collectedRewardIndex]->GetComponent<Reward>()) display->Fly();
  if (rewardIcon) {
    rewardIcon->icon = prize.icon.glyph;
    rewardIcon->color = prize.icon.color;
  }
  if (rewardAmount) rewardAmount->text = std::to_string(prize.rewardAmount);
  rewardSelected_ = true;
  if (popupPanel) popupPanel->Open();
}

void GameController::ClaimReward() {
  // Only a prize on show is booked, once (the doubling arrives from the ad service).
  if (!rewardSelected_) return;
  rewardSelected_ = false;
  GameSounds::Play(GameSounds::kButton);
  const MultiDimensionalArray& prize = RewardSlots[static_cast<std::size_t>(collectedRewardIndex)];
  // A prize of 50 with a multiplier of 2 is booked as 100. This comes before ResetGame, which may
  // hand the totals to the closing popup.
  if (!totals.Book(prize.rewardType, prize.rewardAmount * MinigameServices::TakeMultiplier()))
    Log::Warning(kNoCategoryLog + std::to_string(collectedRewardIndex));
  if (prize.rewardType == RewardEnum::Ticket && confetiEffect) confetiEffect->SetActive(true);
  UpdateRewardsAmount();
  ResetGame();
}

void GameController::DoubleReward() { MinigameServices::RequestDoubling(); }

void GameController::UpdateRewardsAmount() {
  totals.UpdateCounters();
  previousEnergy = totals.totalEnergy;
}

// The old coin is destroyed while coinObject still refers to it, since SpawnCoin replaces that
// reference. The prize displays are kept, so paid slots stay marked for the rest of the game. The
// end check comes last because it may hide the whole game.
void GameController::ResetGame() {
  if (popupPanel) popupPanel->Close();
  isDrop = false;
  if (coinObject) GameObject::Destroy(coinObject.get());
  SpawnCoin();
  MoveCoin();
  CheckEndGame();
}

void GameController::CheckEndGame() {
  if (totals.totalEnergy > 0) return;
  if (minigameRewardPopup) minigameRewardPopup->Init(totals.totalGold, totals.totalGem, totals.totalTicket);
  gameObject().SetActive(false);
}

}  // namespace wr::DropGame
