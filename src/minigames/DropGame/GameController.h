#pragma once
#include <string>
#include <vector>

#include "minigames/DropGame/MultiDimensionalArray.h"
#include "minigames/PrizeTotals.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {
class AudioObjectPlayer;
class Button;
class Image;
class MinigameCoinSlotObject;
class MinigamePopupResuft;
class MinigameRewardPopup;
class Rigidbody2D;
class Text;
}  // namespace wr

namespace wr::DropGame {

class CoinObject;

// The coin drop: a coin slides back and forth above a board of pegs; dropped, it falls under
// 2D physics into one of the prize slots, which pays once per game (doubled after a rewarded
// ad). A coin in a slot that has paid is lost; a stuck coin can be freed for a new drop.
class GameController : public Component {
 public:
  static inline GameController* ins = nullptr;
  static constexpr float kSlideX = 350;
  static constexpr const char* kNoCategoryLog =
      "Reward can not be given unless Reward Categorgy selected for this slot... Here reward index: ";

  std::vector<MultiDimensionalArray> RewardSlots;
  std::vector<Ref<GameObject>> rewardSpawnPosition;  // one place per slot for its display
  std::string coinObjectTemplate = "CoinDropCoin";
  std::string deleteCoinTemplate = "CoinDropPoof";
  Ref<MinigamePopupResuft> popupPanel;
  Ref<GameObject> coinContainer;
  Ref<Image> rewardIcon;
  Ref<Button> dropButton;
  Ref<Text> rewardAmount;
  PrizeTotals totals;  // the drops left are its energy
  Ref<Button> closeBtn;
  Ref<GameObject> confetiEffect;
  int previousEnergy = 0;
  int collectedRewardIndex = -1;
  float waitTime = 0.1f;
  bool isDrop = false;
  Ref<GameObject> coinObject;
  Ref<Rigidbody2D> coinRg;
  Ref<GameObject> minusFx;
  Ref<AudioObjectPlayer> landSound;
  Ref<MinigameRewardPopup> minigameRewardPopup;  // the hub's closing popup

  int CollectedRewardIndex() const { return collectedRewardIndex; }
  void CollectedRewardIndex(int index) { collectedRewardIndex = index; }

  Routine SpawnRewards();
  void SpawnCoin();
  void MoveCoin();
  void DropCoin();
  void ClaimDropCost();
  void RewardResults();
  void OnDropFail(GameObject& slot);
  void OnClose();
  void ClaimReward();
  void DoubleReward();
  void UpdateRewardsAmount();
  void ResetGame();
  void CheckEndGame();
  // The coin entered a slot's trigger.
  void OnCoinLanded(CoinObject& coin, MinigameCoinSlotObject& slot);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void ShowClose(bool on);
  std::vector<Ref<GameObject>> displays_;
  bool rewardSelected_ = false;
};

}  // namespace wr::DropGame
