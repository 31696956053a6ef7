/*
 * Runs one round of a pick-a-box game, from dealing the prizes to paying them out. Each time the
 * component is enabled, OnEnable clears the counters, builds the boxes and deals the shuffled
 * prizes. A press on a box spends a key and starts timed routines that turn the key back, allow
 * the next press and, once no keys are left or coming, add up the catch and open the results
 * popup. isAllowOpen blocks presses between openings, and resultsShown_ lets a round be claimed
 * once.
 */
#include "minigames/TreasureHunt/GameController.h"

#include <chrono>

#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "minigames/MinigameServices.h"
#include "minigames/PopupRewardItem.h"
#include "minigames/TreasureHunt/Lootbox.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"
#include "progression/GameSounds.h"
#include "services/AudioObjectPlayer.h"

namespace wr::TreasureHunt {

std::mt19937& GameController::SharedRandom() {
  // Built on the first call only, so later rounds continue the same sequence instead of seeding
  // again.
  static std::mt19937 random(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return random;
}

void GameController::Shuffle(std::vector<int>& array, std::mt19937& random) {
  const int n = static_cast<int>(array.size());
  // With three entries, step 0 picks from places 0 to 2 and step 1 from places 1 to 2; the last
  // entry has nothing left to swap with. The bound i + 1 < n also leaves an empty list alone.
  for (int i = 0; i + 1 < n; ++i) {
    std::uniform_int_distribution<int> pick(0, n - i - 1);
    std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(i + pick(random))]);
  }
}

void GameController::Awake() {
  // The first controller to wake keeps the shared pointer, and OnDestroy clears it only for that
  // same one.
  if (!ins) ins = this;
  if (popupPanel && popupPanel->claimButton) popupPanel->claimButton->AddListener([this] { ClaimRewards(); });
  if (popupPanel && popupPanel->x2Button) popupPanel->x2Button->AddListener([this] { DoubleReward(); });
}

void GameController::OnDestroy() {
  if (ins == this) ins = nullptr;
}

void GameController::OnEnable() {
  if (Transform* panel = transform().parent()) UiMotion::Pop(*panel);
  totals.Reset(kStartKeys);
  selectedRewardIds.clear();
  openedLootboxCount = 0;
  collectedGold = collectedGem = collectedTicket = 0;
  isAllowOpen = true;
  resultsShown_ = false;
  // From here the order matters: the indexes must be filled before the shuffle, and shuffled
  // before SetRewardPositions copies them onto the prizes.
  SpawnLootboxes();
  SetLootboxIndexes();
  Shuffle(LootboxIndex, SharedRandom());
  SetRewardPositions();
}

void GameController::SpawnLootboxes() {
  // Boxes of the previous round go first, since enabling the panel again deals a new round into
  // the same places.
  for (auto& box : boxes_)
    if (box) GameObject::Destroy(box.get());
  boxes_.clear();
  for (std::size_t i = 0; i < LootboxRewards.size() && i < lootboxContainers.size(); ++i) {
    GameObject* place = lootboxContainers[i].get();
    GameObject* box =
        place ? Instantiate(lootboxTemplate, vec3::zero, transform().rotation(), &place->transform())
              : nullptr;
    if (!box) continue;
    box->transform().SetLocalPosition(vec3::zero);
    box->transform().SetSiblingIndex(0);
    // Boxes pop onto their places one after another.
    box->transform().SetLocalScale(Vec3{0.01f});
    // The delay grows with the place: box 0 starts at once and box 3 after 0.24 seconds.
    Tweens::Scale(box->transform(), 1.f, 0.35f)
        .SetEase(Ease::OutBack)
        .SetDelay(0.08f * static_cast<float>(i));
    if (Transform* mark = OpenedMark(i)) mark->gameObject().SetActive(false);
    boxes_.emplace_back(box);
  }
}

void GameController::SetLootboxIndexes() {
  LootboxIndex.resize(LootboxRewards.size());
  for (std::size_t i = 0; i < LootboxIndex.size(); ++i) LootboxIndex[i] = static_cast<int>(i);
}

// If the shuffle gave {2, 0, 1}, prize 0 lies in box 2, prize 1 in box 0 and prize 2 in box 1.
// LootboxIndex must be as long as LootboxRewards, which SetLootboxIndexes sees to.
void GameController::SetRewardPositions() {
  for (std::size_t i = 0; i < LootboxRewards.size(); ++i) LootboxRewards[i].lootboxId = LootboxIndex[i];
}

// The result points into LootboxRewards, so it holds only while that list is not resized.
// LootboxSelected also subtracts the start of the list from it to get the prize's index.
MultiDimensionalRewards* GameController::PrizeInBox(int index) {
  for (auto& prize : LootboxRewards)
    if (prize.lootboxId == index) return &prize;
  return nullptr;
}

Transform* GameController::OpenedMark(std::size_t place) const {
  if (place >= lootboxContainers.size() || !lootboxContainers[place]) return nullptr;
  Transform* holder = lootboxContainers[place]->transform().parent();
  return holder && holder->children().size() > 1 ? holder->children()[1] : nullptr;
}

void GameController::LootboxSelected(int index) {
  // The keys are tested as well as the flag, because DelayOpen allows presses again even after the
  // last key is spent.
  if (!isAllowOpen || totals.totalEnergy < 1) return;
  if (index < 0 || static_cast<std::size_t>(index) >= lootboxContainers.size()) return;
  Lootbox* box = lootboxContainers[static_cast<std::size_t>(index)]->GetComponentInChildren<Lootbox>();
  // An opened box is empty: pressing it again must not pay its prize a second time.
  if (!box || box->isOpened) return;
  MultiDimensionalRewards* prize = PrizeInBox(index);
  if (!prize) return;
  GameSounds::Play(GameSounds::kButton);
  // Presses stay blocked until DelayOpen has waited two seconds, so two openings cannot overlap.
  isAllowOpen = false;
  TurnKey(true);
  ++openedLootboxCount;
  Log::Info("Selected lootbox contains " + std::to_string(prize->rewardAmount) + " " +
            RewardName(prize->rewardType));
  box->PlayOpen(prize->icon, prize->rewardAmount);
  if (openSound) openSound->PlaySound();
  if (Transform* mark = OpenedMark(static_cast<std::size_t>(index))) mark->gameObject().SetActive(true);
  int prizeIndex = static_cast<int>(prize - LootboxRewards.data());
  selectedRewardIds.push_back(prizeIndex);
  --totals.totalEnergy;
  totals.ShowEnergy();
  StartRoutine(DelayOpen(prizeIndex));
  // Keys found with the last key are keys the player expects to use: the game goes on.
  bool keysComing = prize->rewardType == RewardEnum::Energy && prize->rewardAmount > 0;
  // If the last key finds a prize of 2 keys, totalEnergy is 0 here and DelayOpen raises it to 2
  // later, so the results must not start yet.
  if (totals.totalEnergy > 0 || keysComing)
    Log::Info("Player can continue to open lootboxes");
  else
    StartRoutine(RewardResults());
}

void GameController::TurnKey(bool on) {
  keyUsed = on;
  if (!keyObject) return;
  Transform& key = keyObject->transform();
  // A tween still running from the opposite turn would work against the new one on the same
  // rotation and scale.
  Tweens::Kill(&key);
  Tweens::LocalRotate(key, {0, 0, on ? -90.f : 0.f}, 0.3f).SetEase(Ease::OutBack);
  Tweens::Scale(key, on ? 1.25f : 1.f, 0.3f).SetEase(Ease::OutBack);
}

Routine GameController::DelayOpen(int reward) {
  StartRoutine(SetAnimationFalse());
  co_await WaitSeconds(2);
  isAllowOpen = true;
  const MultiDimensionalRewards& prize = LootboxRewards[static_cast<std::size_t>(reward)];
  if (prize.rewardType == RewardEnum::Ticket && confetiEffect) confetiEffect->SetActive(true);
  if (prize.rewardType == RewardEnum::Energy) {
    totals.totalEnergy += prize.rewardAmount;
    totals.ShowEnergy();
  }
}

Routine GameController::SetAnimationFalse() {
  co_await WaitSeconds(1);
  TurnKey(false);
}

// Prizes of one kind are summed into one line: gold prizes of 50 and 100 give a single 150 with
// the icon of the one opened last. Each index is set together with its sum, so a sum above zero
// has a valid index.
Routine GameController::RewardResults() {
  co_await WaitSeconds(2);
  for (int id : selectedRewardIds) {
    const MultiDimensionalRewards& prize = LootboxRewards[static_cast<std::size_t>(id)];
    switch (prize.rewardType) {
      case RewardEnum::Ticket:
        collectedTicket += prize.rewardAmount;
        ticketIndex = id;
        break;
      case RewardEnum::Gem:
        collectedGem += prize.rewardAmount;
        gemIndex = id;
        break;
      case RewardEnum::Gold:
        collectedGold += prize.rewardAmount;
        goldIndex = id;
        break;
      default:
        Log::Warning(kNoCategoryLog + std::to_string(id));
        break;
    }
  }
  if (collectedGold > 0) CreateRewardItem(goldIndex, collectedGold);
  if (collectedGem > 0) CreateRewardItem(gemIndex, collectedGem);
  if (collectedTicket > 0) CreateRewardItem(ticketIndex, collectedTicket);
  resultsShown_ = true;
  if (popupPanel) popupPanel->Open();
  openedLootboxCount = 0;
}

void GameController::CreateRewardItem(int index, int count) {
  GameObject* obj = Instantiate(popupRewardItem, vec3::zero, kIdentityRotation,
                                popupParent ? &popupParent->transform() : nullptr);
  // A line that cannot be built, or that lacks the component, is left out of the list.
  if (auto* line = obj ? obj->GetComponent<PopupRewardItem>() : nullptr)
    line->Show(LootboxRewards[static_cast<std::size_t>(index)].icon, count);
}

void GameController::ClaimRewards() {
  // Once only: the doubling may arrive from the ad service after a normal claim.
  if (!resultsShown_) return;
  resultsShown_ = false;
  GameSounds::Play(GameSounds::kButton);
  // The factor scales only this round's catch: 150 gold at a factor of 2 adds 300 to the totals.
  int factor = MinigameServices::TakeMultiplier();
  totals.totalGold += collectedGold * factor;
  totals.totalGem += collectedGem * factor;
  totals.totalTicket += collectedTicket * factor;
  ExitGame();
}

// Nothing is paid here; the multiplier is taken up when ClaimRewards runs.
void GameController::DoubleReward() { MinigameServices::RequestDoubling(); }

// Hands over the totals as they stand, so ClaimRewards must have added the catch before this is
// called.
void GameController::ExitGame() {
  if (popupPanel) popupPanel->Close();
  if (minigameRewardPopup) minigameRewardPopup->Init(totals.totalGold, totals.totalGem, totals.totalTicket);
  if (Transform* panel = transform().parent()) panel->gameObject().SetActive(false);
}

}  // namespace wr::TreasureHunt
