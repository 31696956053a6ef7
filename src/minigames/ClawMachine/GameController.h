#pragma once
#include <string>
#include <vector>

#include "minigames/ClawMachine/MultiDimensionalArray.h"
#include "minigames/PrizeTotals.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {
class AudioObjectPlayer;
class Button;
class MinigamePopupResuft;
class MinigameRewardPopup;
class Text;
}  // namespace wr

namespace wr::ClawMachine {

class ClawController;
class Reward;

// The claw machine: prize tokens are tossed into a 2D box; the player steers the claw, lets it
// sink and grab, and whatever it holds at the top is listed in a results popup and booked
// (doubled after a rewarded ad). One pull to start with; an energy token gives more.
class GameController : public Component {
 public:
  static inline GameController* ins = nullptr;
  static constexpr int kDoubleKind = 3;  // tokens of this kind count twice
  static constexpr const char* kNoCategoryLog =
      "Reward can not be given unless Reward Categorgy selected for this slot... Here reward index: ";

  Ref<ClawController> clawController;
  std::vector<MultiDimensionalArray> Rewards;
  int pullCost = 1;
  float jumpForce = 80;  // toss strength
  Ref<GameObject> rewardsContainer;
  Ref<MinigamePopupResuft> popupPanel;
  std::string popupRewardItem = "MinigamePrizeLine";
  Ref<GameObject> spawnPositionL;
  Ref<GameObject> spawnPositionR;
  Ref<Text> pullCostText;
  PrizeTotals totals;  // the tries left are its energy
  Ref<Button> pullBtn;
  Ref<GameObject> effectPullBtn;
  Ref<GameObject> confetiEffect;
  Ref<GameObject> confetiClaim;
  Ref<AudioObjectPlayer> catchSound;
  Vec2 jump{0, 0};                               // the last toss direction
  Ref<MinigameRewardPopup> minigameRewardPopup;  // the hub's closing popup

  bool RewardsCollected() const { return rewardsCollected; }
  void RewardsCollected(bool on) { rewardsCollected = on; }

  Routine SpawnRewards();
  void PullReward();
  void ClaimPullCost();
  void UpdateRewardsAmount();
  void RewardResults();
  void ClaimRewards();
  void DoubleReward();
  void ResetGame();
  void CheckEnd();
  // The claw is back at its resting height: confetti, a pause, then the catch.
  void OnClawBackUp();
  Routine ShowCatch();
  // A token is inside the claw.
  void OnTokenInClaw(Reward& token);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool rewardsCollected = false;
  bool resultsShown_ = false;
  std::vector<Ref<GameObject>> lines_;
};

}  // namespace wr::ClawMachine
