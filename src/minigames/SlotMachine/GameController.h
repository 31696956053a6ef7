#pragma once
#include <vector>

#include "minigames/PrizeTotals.h"
#include "minigames/SlotMachine/MultiDimensionalArray.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {
class AudioObjectPlayer;
class Button;
class Image;
class MinigamePopupResuft;
class MinigameRewardPopup;
class Text;
}  // namespace wr

namespace wr::SlotMachine {

class Column;

// The slot machine: three reels of four symbols and one pull to start with. A pull may be a
// sure win (a weighted draw of the symbol all reels steer to) or a free spin; three equal
// symbols pay that symbol's prize through a popup (doubled after a rewarded ad). With no pull
// left the totals go to the hub's closing popup.
class GameController : public Component {
 public:
  static inline GameController* ins = nullptr;
  static constexpr int kStartPulls = 1;
  static constexpr const char* kSureWinLog =
      "Give certanly a reward and select reward type acording to percentage from reward list.";
  static constexpr const char* kChanceLog =
      "Here there is a still a change to give reward but it is not certain.";
  static constexpr const char* kNoCategoryLog =
      "Reward can not be given unless Reward Categorgy selected for this slot... Here slot index: ";

  std::vector<MultiDimensionalArray> SlotTypes;
  int chanceRatio = 30;  // percent of pulls that are sure wins
  std::vector<Ref<Column>> rows;
  Ref<MinigamePopupResuft> popupPanel;
  PrizeTotals totals;  // the pulls left are its energy
  Ref<Text> rewardTextPopup;
  Ref<Image> rewardImagePopup;
  Ref<Button> pullButton;
  Ref<Button> pullHandle;
  Ref<GameObject> pullLever;  // the handle's arm, pulled down on each pull
  Ref<GameObject> confetiEffect;
  Ref<AudioObjectPlayer> leverSound;
  int nextSlotIndex = 0;  // the prize symbol
  bool rewardSelected = false;
  bool nextSlotSelected = false;  // this pull is a sure win
  bool gameStarted = false;
  Ref<MinigameRewardPopup> minigameRewardPopup;  // the hub's closing popup

  int NextSlotIndex() const { return nextSlotIndex; }
  bool NextSlotSelected() const { return nextSlotSelected; }

  void CheckResults();
  void SelectReward();
  void SpinSlots();
  Routine RewardPopup(int rewardIndex);
  void ClaimReward();
  void DoubleReward();
  void GiveReward();
  void UpdatePlayerProgress();
  void ActivatePullButtons();
  void CheckEnd();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void SetPullButtons(bool on);
  void PullLever();
  bool AllStopped() const;
};

}  // namespace wr::SlotMachine
