/*
 * Spins a wheel of prizes at which the player throws knives, for one energy a throw. A throw ends
 * in OnKnifeStuck or in OnKnifeHitKnife. A stuck knife joins the wheel, which brakes to a halt,
 * and the prize is that of the sector the knife hangs in; claiming it sets up the next throw. A
 * clash ends the game, as does running out of energy, and both go through HandToHub with the
 * winnings so far.
 */
#include "minigames/HitReward/GameController.h"

#include "minigames/HitReward/Knife.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "minigames/MinigameServices.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "progression/GameSounds.h"
#include "services/AudioObjectPlayer.h"

namespace wr::HitReward {

void GameController::Awake() {
  if (!ins) ins = this;
  if (hitButton) hitButton->AddListener([this] { HitReward(); });
  if (popupPanel && popupPanel->claimButton) popupPanel->claimButton->AddListener([this] { ClaimReward(); });
  if (popupPanel && popupPanel->x2Button) popupPanel->x2Button->AddListener([this] { DoubleReward(); });
}

void GameController::OnDestroy() {
  if (ins == this) ins = nullptr;
}

void GameController::OnEnable() {
  UiMotion::Pop(transform());
  totals.Reset(1);
  isGameOver = false;
  CreateWheel();
  TurnRoutine();
  CreateKnife();
  if (hitButton) hitButton->interactable = true;
}

void GameController::CreateWheel() {
  for (auto& piece : pieces_)
    if (piece) GameObject::Destroy(piece.get());
  pieces_.clear();
  for (std::size_t p = 0; p < Rewards.size(); ++p) {
    GameObject* obj = Instantiate(pieceTemplate, vec3::zero, kIdentityRotation,
                                  wheelParent ? &wheelParent->transform() : nullptr);
    if (!obj) continue;
    obj->SetName("Piece " + std::to_string(p + 1));
    obj->transform().SetLocalPosition(vec3::zero);
    // Eight prizes at 45 degrees apiece close the circle; the fourth, p = 3, sits at 135.
    obj->transform().SetLocalEulerAngles({0, 0, 45.f * static_cast<float>(p)});
    obj->transform().SetSiblingIndex(static_cast<int>(p));  // under the stuck knives
    if (auto* piece = obj->GetComponent<Piece>()) piece->SetValues(static_cast<int>(p), Rewards[p]);
    pieces_.emplace_back(obj);
  }
}

void GameController::TurnRoutine() {
  turnWheel = true;
  // SlowDown leaves the speed at zero or below, so each throw needs it set again.
  turningSpeed = kFullSpeed;
}

void GameController::FixedUpdate(float dt) {
  // The speed is in degrees per second; multiplying by dt keeps the turn the same whatever the
  // step length.
  if (turnWheel && wheelParent) wheelParent->transform().Rotate({0, 0, turningSpeed * dt});
}

void GameController::CreateKnife() {
  GameObject* obj = Instantiate(knifeTemplate, vec3::zero, kIdentityRotation,
                                knifeContainer ? &knifeContainer->transform() : nullptr);
  // Stays null if the template is missing or has no Knife, and HitReward then refuses the throw.
  knife = obj ? obj->GetComponent<Knife>() : nullptr;
  if (!knife) return;
  knife->game = this;
  // A fresh knife slides up into its place.
  obj->transform().SetLocalPosition({0, -160, 0});
  Tweens::LocalMoveY(obj->transform(), 0, 0.25f).SetEase(Ease::OutBack);
}

void GameController::HitReward() {
  // Off before anything else, so a second press can't throw the same knife again; ClaimReward
  // turns it back on.
  if (hitButton) hitButton->interactable = false;
  if (totals.totalEnergy < 1 || !knife) return;
  GameSounds::Play(GameSounds::kButton);
  if (minusFx) minusFx->SetActive(true);
  ClaimDropCost();
  // The slide into place may still be running, and it would pull on the same transform as the
  // throw.
  Tweens::Kill(&knife->transform(), true);
  knife->MoveRoutine();
  if (throwSound) throwSound->PlaySound();
}

void GameController::ClaimDropCost() {
  --totals.totalEnergy;
  totals.ShowEnergy();
}

void GameController::PlayHitAnim() {
  isKnifeHit = true;
  if (!WheelTable) return;
  ShakeParams shake;
  shake.duration = 0.3f;
  shake.strength = {14, 22, 0};
  shake.vibrato = 18;
  Tweens::ShakePosition(WheelTable->transform(), shake);
}

void GameController::OnKnifeStuck(Knife& thrown, Collider2D& sector) {
  if (hitSound) hitSound->PlaySound();
  PlayHitAnim();
  // Hangs the knife in the sector while keeping its place on screen, so it turns with the wheel.
  // RewardResults later looks up through the parents from here to find the Piece that was hit.
  thrown.transform().SetParent(sector.transform().parent(), true);
  thrown.transform().SetSiblingIndex(0);
  thrown.move = false;
  StartRoutine(SlowDown());
}

// Brakes in fixed steps with a wait after each, so the stopping time depends on the speed and the
// step, not on the frame rate alone. The speed may pass below zero: from 10 in steps of 4 it would
// go 6, 2, -2. Clearing turnWheel then stops FixedUpdate from using it, and the prize is looked up
// only once the wheel stands still.
Routine GameController::SlowDown() {
  while (turningSpeed > 0) {
    turningSpeed -= kSlowDownStep;
    co_await WaitSeconds(kSlowDownSeconds);
  }
  Log::Info("Stopped...");
  turnWheel = false;
  isKnifeHit = false;
  RewardResults();
}

void GameController::RewardResults() {
  // The sector comes from the knife's parents and not from the wheel's angle, so the wheel may
  // stop anywhere.
  Piece* piece = knife ? knife->GetComponentInParent<Piece>() : nullptr;
  if (!piece) return;
  rewardIndex = piece->index;
  StartRoutine(RewardPopup(rewardIndex));
}

Routine GameController::RewardPopup(int index) {
  co_await WaitSeconds(0.1);
  // The index was given to the piece by CreateWheel, so Rewards must keep its order while a wheel
  // is up.
  const MultiDimensionalArray& prize = Rewards[static_cast<std::size_t>(index)];
  if (rewardImagePopup) {
    rewardImagePopup->icon = prize.rewardIcon.glyph;
    rewardImagePopup->color = prize.rewardIcon.color;
  }
  if (rewardTextPopup) rewardTextPopup->text = std::to_string(prize.rewardAmount);
  // Opens the claim; until this point ClaimReward returns at once.
  rewardSelected = true;
  if (popupPanel) popupPanel->Open();
}

void GameController::ClaimReward() {
  // Only a prize on show is booked, once (the doubling arrives from the ad service).
  if (!rewardSelected) return;
  rewardSelected = false;
  GameSounds::Play(GameSounds::kButton);
  if (popupPanel) popupPanel->Close();
  const MultiDimensionalArray& prize = Rewards[static_cast<std::size_t>(rewardIndex)];
  // A prize of 20 with a multiplier of 2 is booked as 40. The reset at the end may pass the totals
  // to the closing popup, so the booking has to come first.
  if (!totals.Book(prize.rewardCategory, prize.rewardAmount * MinigameServices::TakeMultiplier()))
    Log::Warning(kNoRewardLog);
  if (prize.rewardCategory == RewardEnum::Ticket && confetiEffect) confetiEffect->SetActive(true);
  if (hitButton) hitButton->interactable = true;
  UpdateRewardAmount();
  ResetGame();
}

void GameController::DoubleReward() { MinigameServices::RequestDoubling(); }

void GameController::UpdateRewardAmount() { totals.UpdateCounters(); }

// The old knife is destroyed before CreateKnife overwrites the reference to it. The end check runs
// last, as it may hide the game; by then the wheel and a fresh knife are already set up.
void GameController::ResetGame() {
  if (minusFx) minusFx->SetActive(false);
  if (popupPanel) popupPanel->Close();
  if (knife) GameObject::Destroy(&knife->gameObject());
  TurnRoutine();
  CreateKnife();
  CheckEnd();
}

void GameController::CheckEnd() {
  if (totals.totalEnergy <= 0) HandToHub();
}

void GameController::HandToHub() {
  if (minigameRewardPopup) minigameRewardPopup->Init(totals.totalGold, totals.totalGem, totals.totalTicket);
  gameObject().SetActive(false);
}

// The hit button stays off, as no claim follows to turn it on again. The energy is not given back,
// and since no prize was shown, nothing is booked for this throw.
void GameController::OnKnifeHitKnife(Knife& thrown) {
  // Clang: the throw is lost, and with it the game; what was won so far is kept.
  thrown.move = false;
  isGameOver = true;
  if (clangSound) clangSound->PlaySound();
  if (minusFx) minusFx->SetActive(false);
  Log::Info("The knife hit a knife");
  StartRoutine(KnifeBounceOff(&thrown.gameObject()));
}

// Takes the knife as a reference so that it can be tested again after the wait, in case it has
// been destroyed meanwhile.
Routine GameController::KnifeBounceOff(Ref<GameObject> lost) {
  if (lost) {
    Transform& t = lost->transform();
    Tweens::LocalJump(t, t.localPosition() + Vec3{260, -700, 0}, 260, 1, 0.9f).SetEase(Ease::Linear);
    // One and a half turns; this mode allows angles over 360, where the shortest way round would
    // make only half a turn of it.
    Tweens::LocalRotate(t, {0, 0, -540}, 0.9f, RotateMode::FastBeyond360);
  }
  // A little longer than the 0.9 s fall, so the knife finishes it before it is destroyed and the
  // game is hidden.
  co_await WaitSeconds(1);
  if (lost) GameObject::Destroy(lost.get());
  HandToHub();
}

}  // namespace wr::HitReward
