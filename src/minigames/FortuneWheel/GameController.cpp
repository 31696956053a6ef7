/*
 * Takes the wheel from a spin to a booked prize. TurnWheel settles the resting angle before
 * anything moves, FixedUpdate eases the wheel to it, and the angle is then turned back into a
 * sector whose prize RewardPopup shows and ClaimReward books. PiecesOfWheel, sectorsAngles and
 * SectorOfAngle have to agree on the order of the sectors, for instance that sector 0 rests at -90
 * degrees. The turn button stays off from the spin until the claim, so spins don't overlap.
 */
#include "minigames/FortuneWheel/GameController.h"

#include <algorithm>
#include <cmath>

#include "minigames/CounterText.h"
#include "minigames/FortuneWheel/PieceObject.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "minigames/MinigameServices.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "progression/GameSounds.h"

namespace wr::FortuneWheel {
namespace fortune_wheel_controller {
// The sector that rests at 0 or -360 degrees, which is where the wheel stands before its first
// spin.
constexpr int kHeaderSector = 6;
// Whole turns added to a spin, both limits included.
constexpr int kMinCircles = 8;
constexpr int kMaxCircles = 14;

// Also switches the object on, so a picture that starts hidden appears with its first icon.
void ShowIcon(const Ref<Image>& image, const RewardIcon& icon) {
  if (!image) return;
  image->icon = icon.glyph;
  image->color = icon.color;
  image->gameObject().SetActive(true);
}

void ShowNumber(const Ref<Text>& text, int value) {
  if (!text) return;
  text->text = std::to_string(value);
  text->gameObject().SetActive(true);
}

}  // namespace fortune_wheel_controller

void GameController::Awake() {
  if (!ins) ins = this;
  if (turnButton) turnButton->AddListener([this] { TurnWheel(); });
  if (popupPanel && popupPanel->claimButton) popupPanel->claimButton->AddListener([this] { ClaimReward(); });
  if (popupPanel && popupPanel->x2Button) popupPanel->x2Button->AddListener([this] { DoubleReward(); });
}

void GameController::OnDestroy() {
  if (ins == this) ins = nullptr;
}

void GameController::OnEnable() {
  if (Transform* panel = transform().parent()) UiMotion::Pop(*panel);
  totalEnergy = 1;
  ShowEnergy();
  CreateWheel();
}

void GameController::ShowEnergy() {
  if (totalEnergyText) totalEnergyText->text = std::to_string(totalEnergy);
}

void GameController::CreateWheel() {
  // Showing the game again builds a fresh wheel rather than a second set of sectors.
  for (auto& piece : pieces_)
    if (piece) GameObject::Destroy(piece.get());
  pieces_.clear();
  for (std::size_t p = 0; p < PiecesOfWheel.size(); ++p) {
    GameObject* obj = Instantiate(pieceTemplate, vec3::zero, kIdentityRotation,
                                  wheelParent ? &wheelParent->transform() : nullptr);
    if (!obj) continue;
    obj->SetName("Piece " + std::to_string(p + 1));
    obj->transform().SetLocalPosition(vec3::zero);
    // Steps of 45 degrees let eight sectors fill the circle; the third one, p = 2, sits at 90.
    obj->transform().SetLocalEulerAngles({0, 0, 45.f * static_cast<float>(p)});
    if (auto* piece = obj->GetComponent<PieceObject>())
      piece->SetValues(static_cast<int>(p), PiecesOfWheel[p]);
    pieces_.emplace_back(obj);
  }
}

void GameController::TurnWheel() {
  if (turnButton) turnButton->interactable = false;
  if (totalEnergy < 1) return;
  if (minusFx) minusFx->SetActive(true);
  ClaimTurnCost();
  // Picks the easing for this spin: 0 gives the quadratic, 1 and 2 the smootherstep.
  randomChange = Random::IntInclusive(0, 2);
  currentLerpRotationTime = 0;
  // Fills the header once, on the first spin; the size test keeps the fixed index inside the list.
  if (firstSpin && PiecesOfWheel.size() > fortune_wheel_controller::kHeaderSector) {
    fortune_wheel_controller::ShowIcon(rewardImageHeader,
                                       PiecesOfWheel[fortune_wheel_controller::kHeaderSector].rewardIcon);
    fortune_wheel_controller::ShowNumber(rewardTextHeader,
                                         PiecesOfWheel[fortune_wheel_controller::kHeaderSector].rewardAmount);
    firstSpin = false;
  }
  int fullCircles =
      Random::IntInclusive(fortune_wheel_controller::kMinCircles, fortune_wheel_controller::kMaxCircles);
  int sector = controlResultReward ? GetRewardIndex()
                                   : Random::IntExclusive(0, static_cast<int>(sectorsAngles.size()));
  // Sector 2 with 10 full circles gives -180 - 3600 = -3780. As startAngle lies between -315 and 0
  // after a spin, even 8 circles turn the wheel more than seven times, in the same direction each
  // time.
  finalAngle = sectorsAngles[static_cast<std::size_t>(sector)] - 360.f * static_cast<float>(fullCircles);
  isStarted = true;
}

void GameController::ClaimTurnCost() {
  --totalEnergy;
  ShowEnergy();
}

// Draws 0 to 99 and takes the first sector whose chance reaches the number, so the chances work as
// rising thresholds and not as separate shares. With 20, 50 and 100, a draw of 35 skips the first
// and picks the second. A sector whose chance is no higher than an earlier one's is never picked.
// If none reaches the number, the previous selection is returned, 0 at the start.
int GameController::GetRewardIndex() {
  int r = Random::IntInclusive(0, 99);
  for (std::size_t i = 0; i < PiecesOfWheel.size(); ++i)
    if (PiecesOfWheel[i].rewardChance >= r) {
      selectedRewardIndex = static_cast<int>(i);
      return selectedRewardIndex;
    }
  return selectedRewardIndex;
}

// Smootherstep starts and ends gently, while the quadratic starts at its fastest and only slows
// down: a quarter of the way through the time they have covered about 0.10 and 0.44 of the turn.
// The clamp keeps the wheel from passing its final angle.
float GameController::SpinEase(float t, int randomChange) {
  float e = randomChange != 0 ? t * t * t * (t * (6 * t - 15) + 10) : 1 - (1 - t) * (1 - t);
  return std::clamp(e, 0.f, 1.f);
}

void GameController::FixedUpdate(float dt) {
  if (isStarted) TurnRoutine(dt);
}

void GameController::TurnRoutine(float dt) {
  float t = currentLerpRotationTime / maxLerpRotationTime;
  // Worked out afresh from the elapsed time, so no error builds up from step to step.
  float angle = startAngle + (finalAngle - startAngle) * SpinEase(t, randomChange);
  if (wheelParent) wheelParent->transform().SetLocalEulerAngles({0, 0, angle});
  currentLerpRotationTime += dt;
  if (currentLerpRotationTime <= maxLerpRotationTime) return;
  currentLerpRotationTime = maxLerpRotationTime;
  // The last step seldom falls exactly on the end time, so the wheel is set to the final angle
  // itself.
  if (wheelParent) wheelParent->transform().SetLocalEulerAngles({0, 0, finalAngle});
  isStarted = false;
  // Drops the full circles but keeps the sign: -3780 becomes -180, the same position on screen, so
  // the next spin starts without a jump. The result is also in the form SectorOfAngle expects.
  startAngle = std::fmod(finalAngle, 360.f);
  GiveAwardByAngle();
}

// Matches exact degrees only, so a change to sectorsAngles needs the same change here. A spin to
// -360 arrives as 0 after the remainder is taken, and both mean sector 6.
int GameController::SectorOfAngle(int degrees) {
  switch (degrees) {
    case -90:
      return 0;
    case -135:
      return 1;
    case -180:
      return 2;
    case -225:
      return 3;
    case -270:
      return 4;
    case -315:
      return 5;
    case -360:
    case 0:
      return 6;
    case -45:
      return 7;
    default:
      return -1;
  }
}

void GameController::GiveAwardByAngle() {
  int sector = SectorOfAngle(static_cast<int>(startAngle));
  if (sector < 0) {
    Log::Warning(kNoRewardLog);
    return;
  }
  rewardIndex = sector;
  StartRoutine(RewardPopup(rewardIndex));
}

Routine GameController::RewardPopup(int index) {
  co_await WaitSeconds(0.1);
  if (static_cast<std::size_t>(index) >= PiecesOfWheel.size()) co_return;
  // From here on ClaimReward accepts a claim for this prize.
  rewardSelected = true;
  fortune_wheel_controller::ShowIcon(rewardImagePopup,
                                     PiecesOfWheel[static_cast<std::size_t>(index)].rewardIcon);
  fortune_wheel_controller::ShowNumber(rewardTextPopup,
                                       PiecesOfWheel[static_cast<std::size_t>(index)].rewardAmount);
  if (popupPanel) {
    popupPanel->gameObject().SetActive(true);
    UiMotion::Pop(popupPanel->transform());
  }
}

void GameController::ClaimReward() {
  // Only a prize on show can be booked (the doubling arrives from the ad service).
  if (!rewardSelected) return;
  rewardSelected = false;
  if (minusFx) minusFx->SetActive(false);
  if (popupPanel) popupPanel->gameObject().SetActive(false);
  const PieceFeatures& prize = PiecesOfWheel[static_cast<std::size_t>(rewardIndex)];
  // Taken once the claim has passed the check above, so a call with no prize on show leaves the
  // multiplier alone.
  int amount = prize.rewardAmount * MinigameServices::TakeMultiplier();
  switch (prize.rewardCategory) {
    case RewardEnum::Gold:
      totalGold += amount;
      break;
    case RewardEnum::Gem:
      totalGem += amount;
      break;
    case RewardEnum::Ticket:
      totalTicket += amount;
      if (confetiEffect) confetiEffect->SetActive(true);
      break;
    case RewardEnum::Energy:
      // Won spins count before CheckEnd runs: a last spin that pays 2 takes the energy from 0 to 2
      // and the game goes on.
      totalEnergy += amount;
      break;
    case RewardEnum::None:
      Log::Warning(kNoRewardLog);
      break;
  }
  if (turnButton) turnButton->interactable = true;
  UpdateRewardAmount();
  CheckEnd();
}

void GameController::DoubleReward() { MinigameServices::RequestDoubling(); }

// The counters run from the amounts last shown to the new totals, so 50 gold won on top of 100
// counts from 100 to 150. The previous values may only move up after the counts have started.
void GameController::UpdateRewardAmount() {
  CountUp(totalGoldText, previousGold, totalGold);
  CountUp(totalGemText, previousGem, totalGem);
  CountUp(totalTicketText, previousTicket, totalTicket);
  ShowEnergy();
  previousGold = totalGold;
  previousGem = totalGem;
  previousTicket = totalTicket;
}

void GameController::CheckEnd() {
  if (totalEnergy > 0) return;
  if (minigameRewardPopup) minigameRewardPopup->Init(totalGold, totalGem, totalTicket);
  // Hides the parent panel, which takes this object with it; showing the panel again brings
  // OnEnable and a new wheel.
  if (Transform* panel = transform().parent()) panel->gameObject().SetActive(false);
}

}  // namespace wr::FortuneWheel
