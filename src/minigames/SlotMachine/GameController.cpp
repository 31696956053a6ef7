/*
 * Runs the slot machine from pull to payout. A pull locks the buttons, decides between a steered
 * and a free spin, spends one try and starts the reels; Update then waits for them to stop and
 * compares their symbols. A match opens the prize popup, and its claim books the prize before the
 * buttons return, while a miss returns them directly. Both paths finish in CheckEnd, which closes
 * the game when no tries remain. nextSlotIndex carries the symbol from the draw or the landing
 * through to the booking.
 */
#include "minigames/SlotMachine/GameController.h"

#include <string>

#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "minigames/MinigameServices.h"
#include "minigames/SlotMachine/Column.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "progression/GameSounds.h"
#include "services/AudioObjectPlayer.h"

namespace wr::SlotMachine {

void GameController::Awake() {
  // The first live instance keeps the shared pointer through which the hub claims a doubled prize;
  // OnDestroy clears it only if it still points to the object being destroyed.
  if (!ins) ins = this;
  if (pullButton) pullButton->AddListener([this] { CheckResults(); });
  if (pullHandle) pullHandle->AddListener([this] { CheckResults(); });
  if (popupPanel && popupPanel->claimButton) popupPanel->claimButton->AddListener([this] { ClaimReward(); });
  if (popupPanel && popupPanel->x2Button) popupPanel->x2Button->AddListener([this] { DoubleReward(); });
  for (auto& row : rows)
    if (row) row->ShowSymbols(SlotTypes);
}

void GameController::OnDestroy() {
  if (ins == this) ins = nullptr;
}

void GameController::OnEnable() {
  if (Transform* panel = transform().parent()) UiMotion::Pop(*panel);
  // Each time the panel is enabled a new run begins, with the currency totals back at zero.
  totals.Reset(kStartPulls);
  SetPullButtons(true);
}

void GameController::SetPullButtons(bool on) {
  if (pullButton) pullButton->interactable = on;
  if (pullHandle) pullHandle->interactable = on;
}

void GameController::CheckResults() {
  SetPullButtons(false);
  rewardSelected = false;
  // The draw covers 0 to 99, so a ratio of 30 accepts 0 to 29, exactly 30 of 100 values.
  if (Random::IntInclusive(0, 99) < chanceRatio) {
    Log::Info(kSureWinLog);
    nextSlotSelected = true;
    SelectReward();
  } else {
    Log::Info(kChanceLog);
    nextSlotSelected = false;
    SpinSlots();
  }
}

// Takes the first symbol whose rewardChance reaches the draw, so the values act as rising
// thresholds. With 40, 70, 90 and 100, a draw of 55 picks index 1. An entry no higher than an
// earlier one is never picked, and if none reaches the draw the index keeps its former value.
void GameController::SelectReward() {
  int r = Random::IntInclusive(0, 99);
  for (std::size_t i = 0; i < SlotTypes.size(); ++i)
    if (SlotTypes[i].rewardChance >= r) {
      nextSlotIndex = static_cast<int>(i);
      break;
    }
  SpinSlots();
}

bool GameController::AllStopped() const {
  for (const auto& row : rows)
    if (row && !row->ColumnStopped()) return false;
  return true;
}

void GameController::SpinSlots() {
  // A spin needs a try left and resting reels; otherwise nothing is spent or started.
  if (totals.totalEnergy < 1 || !AllStopped()) return;
  GameSounds::Play(GameSounds::kButton);
  --totals.totalEnergy;
  totals.ShowEnergy();
  // Set in the same call that marks the reels as moving, so Update does not mistake their old
  // resting state for a result.
  gameStarted = true;
  PullLever();
  for (auto& row : rows)
    if (row) row->StartRotating(nextSlotSelected, nextSlotIndex, static_cast<int>(SlotTypes.size()));
}

void GameController::PullLever() {
  if (leverSound) leverSound->PlaySound();
  if (!pullLever) return;
  Transform& lever = pullLever->transform();
  // Ends an earlier swing first, so two tweens do not turn the lever at once.
  Tweens::Kill(&lever, true);
  Tweens::LocalRotate(lever, {0, 0, -60}, 0.15f)
      .SetEase(Ease::InQuad)
      .OnComplete([lever = Ref<GameObject>(pullLever)] {
        if (lever) Tweens::LocalRotate(lever->transform(), {0, 0, 0}, 0.5f).SetEase(Ease::OutBounce);
      });
}

void GameController::Update(float) {
  if (!gameStarted || !AllStopped()) return;
  // Cleared at once so that each spin is judged a single time, not on every later frame.
  gameStarted = false;
  // A missing first reel gives -1, which rules out a win, as does a gap further along.
  int first = rows.empty() || !rows[0] ? -1 : rows[0]->currentSlot;
  bool threeOfAKind = first >= 0;
  for (const auto& row : rows)
    if (!row || row->currentSlot != first) threeOfAKind = false;
  if (threeOfAKind) {
    // A free spin can match too, and its symbol was not drawn beforehand. Reels at 2, 2, 2
    // therefore set index 2 here, while 2, 2, 1 pays nothing.
    nextSlotIndex = first;
    StartRoutine(RewardPopup(nextSlotIndex));
    return;
  }
  ActivatePullButtons();
}

Routine GameController::RewardPopup(int rewardIndex) {
  co_await WaitSeconds(0.5);
  const MultiDimensionalArray& prize = SlotTypes[static_cast<std::size_t>(rewardIndex)];
  if (rewardImagePopup) {
    rewardImagePopup->icon = prize.slotIcon.glyph;
    rewardImagePopup->color = prize.slotIcon.color;
  }
  if (rewardTextPopup) rewardTextPopup->text = std::to_string(prize.rewardValue);
  // The prize becomes claimable only now, after the delay, when its picture and amount are in
  // place.
  rewardSelected = true;
  if (popupPanel) popupPanel->Open();
}

void GameController::ClaimReward() {
  // Only a prize on show is booked, once (the doubling arrives from the ad service).
  if (!rewardSelected) return;
  rewardSelected = false;
  GameSounds::Play(GameSounds::kButton);
  if (SlotTypes[static_cast<std::size_t>(nextSlotIndex)].rewardCategory == RewardEnum::Ticket &&
      confetiEffect)
    confetiEffect->SetActive(true);
  if (popupPanel) popupPanel->Close();
  // Booking comes before the counters, which run up to the new totals, and before the end check,
  // which must see tries won by this prize.
  GiveReward();
  UpdatePlayerProgress();
  ActivatePullButtons();
}

void GameController::DoubleReward() { MinigameServices::RequestDoubling(); }

void GameController::GiveReward() {
  const MultiDimensionalArray& prize = SlotTypes[static_cast<std::size_t>(nextSlotIndex)];
  // The factor is taken before Book runs, so it returns to 1 even if the category is refused. A
  // prize of 30 after a doubling ad books 60.
  if (!totals.Book(prize.rewardCategory, prize.rewardValue * MinigameServices::TakeMultiplier()))
    Log::Warning(kNoCategoryLog + std::to_string(nextSlotIndex));
}

void GameController::UpdatePlayerProgress() { totals.UpdateCounters(); }

void GameController::ActivatePullButtons() {
  SetPullButtons(true);
  CheckEnd();
}

// Tries won as a prize keep the run alive: the single starting pull leaves 0, and an Energy prize
// of 2 raises that to 2. After a miss it stays 0, and the closing popup receives whatever was
// collected, even zeros.
void GameController::CheckEnd() {
  if (totals.totalEnergy > 0) return;
  if (minigameRewardPopup) minigameRewardPopup->Init(totals.totalGold, totals.totalGem, totals.totalTicket);
  if (Transform* panel = transform().parent()) panel->gameObject().SetActive(false);
}

}  // namespace wr::SlotMachine
