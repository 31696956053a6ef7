#pragma once
#include <string>
#include <vector>

#include "minigames/HitReward/Piece.h"
#include "minigames/PrizeTotals.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {
class AudioObjectPlayer;
class Button;
class Collider2D;
class Image;
class MinigamePopupResuft;
class MinigameRewardPopup;
class Text;
}  // namespace wr

namespace wr::HitReward {

class Knife;

// The knife hit: a prize wheel spins fast; the thrown knife sticks in the sector it meets, the
// wheel slows to a stop and that sector's prize is shown and booked (doubled after a rewarded
// ad). A knife that meets a knife already stuck in the wheel bounces off and ends the game.
class GameController : public Component {
 public:
  static inline GameController* ins = nullptr;
  static constexpr float kFullSpeed = 600;  // degrees per second
  static constexpr float kSlowDownStep = 30;
  static constexpr float kSlowDownSeconds = 0.3f;
  static constexpr const char* kNoRewardLog = "There is no reward for this angle, please check angles";

  std::vector<MultiDimensionalArray> Rewards;
  std::string pieceTemplate = "KnifeHitPiece";
  std::string knifeTemplate = "KnifeHitKnife";
  Ref<GameObject> knifeContainer;
  Ref<GameObject> wheelParent;
  Ref<MinigamePopupResuft> popupPanel;
  Ref<Button> hitButton;
  Ref<Image> rewardImagePopup;
  Ref<Text> rewardTextPopup;
  PrizeTotals totals;  // the throws left are its energy
  Ref<GameObject> minusFx;
  Ref<GameObject> confetiEffect;
  Ref<GameObject> WheelTable;
  Ref<AudioObjectPlayer> throwSound;
  Ref<AudioObjectPlayer> hitSound;
  Ref<AudioObjectPlayer> clangSound;  // a knife on a knife
  bool isKnifeHit = false;            // the stand shakes with the hit
  Ref<Knife> knife;
  bool turnWheel = false;
  float turningSpeed = 0;
  int rewardIndex = 0;
  bool rewardSelected = false;
  bool isGameOver = false;                       // a knife met a knife
  Ref<MinigameRewardPopup> minigameRewardPopup;  // the hub's closing popup

  void CreateWheel();
  void TurnRoutine();
  Routine SlowDown();
  void CreateKnife();
  void HitReward();
  void ClaimDropCost();
  void PlayHitAnim();
  void RewardResults();
  Routine RewardPopup(int index);
  void ClaimReward();
  void DoubleReward();
  void UpdateRewardAmount();
  void ResetGame();
  void CheckEnd();
  // The knife's notices: its tip met a sector, or a knife already stuck.
  void OnKnifeStuck(Knife& thrown, Collider2D& sector);
  void OnKnifeHitKnife(Knife& thrown);

 protected:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate(float dt) override;
  void OnDestroy() override;

 private:
  Routine KnifeBounceOff(Ref<GameObject> lost);
  void HandToHub();
  std::vector<Ref<GameObject>> pieces_;
};

}  // namespace wr::HitReward
