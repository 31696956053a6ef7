#pragma once
#include <random>
#include <string>
#include <vector>

#include "minigames/PrizeTotals.h"
#include "minigames/TreasureHunt/MultiDimensionalRewards.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {
class AudioObjectPlayer;
class MinigamePopupResuft;
class MinigameRewardPopup;
class Text;
}  // namespace wr

namespace wr::TreasureHunt {

// The treasure hunt: a row of closed loot boxes hides a shuffled set of prizes; each box
// opened costs a key. When the keys are gone, a results popup lists the catch; claiming it
// (doubled after a rewarded ad) hands the totals to the hub's closing popup.
class GameController : public Component {
 public:
  static inline GameController* ins = nullptr;
  static constexpr int kStartKeys = 3;
  static constexpr const char* kNoCategoryLog =
      "Reward can not be given unless Reward Categorgy selected for this slot... Here reward index: ";

  std::vector<MultiDimensionalRewards> LootboxRewards;
  std::string lootboxTemplate = "TreasureHuntLootbox";
  std::vector<Ref<GameObject>> lootboxContainers;  // each place's button opens its box
  Ref<MinigamePopupResuft> popupPanel;             // the results
  Ref<GameObject> popupParent;                     // the results list
  std::string popupRewardItem = "MinigamePrizeLine";
  Ref<GameObject> keyObject;
  Ref<GameObject> confetiEffect;
  std::vector<int> selectedRewardIds;  // prizes in opening order
  std::vector<int> LootboxIndex;
  int openedLootboxCount = 0;
  PrizeTotals totals;  // the keys left are its energy
  int collectedGold = 0;
  int collectedGem = 0;
  int collectedTicket = 0;
  int goldIndex = -1;
  int gemIndex = -1;
  int ticketIndex = -1;
  bool isAllowOpen = true;
  bool keyUsed = false;  // the key turns in the lock
  Ref<AudioObjectPlayer> openSound;
  Ref<MinigameRewardPopup> minigameRewardPopup;  // the hub's closing popup

  // The one generator of the program run that deals the boxes, seeded from the clock.
  static std::mt19937& SharedRandom();
  // Fisher-Yates: entry i swaps with one of the entries from i on.
  static void Shuffle(std::vector<int>& array, std::mt19937& random);

  void SpawnLootboxes();
  void SetLootboxIndexes();
  void SetRewardPositions();
  void LootboxSelected(int index);
  Routine DelayOpen(int reward);
  Routine SetAnimationFalse();
  Routine RewardResults();
  void CreateRewardItem(int index, int count);
  void ClaimRewards();
  void DoubleReward();
  void ExitGame();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void TurnKey(bool on);
  MultiDimensionalRewards* PrizeInBox(int index);
  // The opened mark beside a place (the second child of the place's holder).
  Transform* OpenedMark(std::size_t place) const;
  std::vector<Ref<GameObject>> boxes_;
  bool resultsShown_ = false;
};

}  // namespace wr::TreasureHunt
