#pragma once
#include <string>
#include <vector>

#include "minigames/FortuneWheel/PieceFeatures.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {
class Button;
class Image;
class MinigamePopupResuft;
class MinigameRewardPopup;
class Text;
}  // namespace wr

namespace wr::FortuneWheel {

// The fortune wheel minigame: eight sectors, one spin to start with; each spin eases to a
// stop on a drawn sector, whose prize is shown, booked (doubled after a rewarded ad) and
// totalled. Energy sectors add spins; with none left the totals go to the closing popup.
class GameController : public Component {
 public:
  static inline GameController* ins = nullptr;
  static constexpr const char* kNoRewardLog = "There is no reward for this angle, please check angles";

  std::vector<PieceFeatures> PiecesOfWheel;
  Ref<GameObject> wheelParent;
  std::string pieceTemplate = "FortuneWheelPiece";
  bool controlResultReward = false;
  Ref<MinigamePopupResuft> popupPanel;
  Ref<Button> turnButton;
  Ref<Image> rewardImageHeader;
  Ref<Image> rewardImagePopup;
  Ref<Text> rewardTextHeader;
  Ref<Text> rewardTextPopup;
  Ref<Text> totalGoldText;
  Ref<Text> totalEnergyText;
  Ref<Text> totalTicketText;
  Ref<Text> totalGemText;
  Ref<GameObject> minusFx;
  Ref<GameObject> confetiEffect;
  std::vector<float> sectorsAngles{-90, -135, -180, -225, -270, -315, -360, -45};
  float startAngle = 0;
  float finalAngle = 0;
  float currentLerpRotationTime = 0;
  float maxLerpRotationTime = 8;
  int totalGold = 0;
  int totalEnergy = 0;  // spins left
  int totalTicket = 0;
  int totalGem = 0;
  int previousGold = 0;
  int previousTicket = 0;
  int previousGem = 0;
  int rewardIndex = 0;
  int randomChange = 0;
  int selectedRewardIndex = 0;
  bool isStarted = false;
  bool firstSpin = true;
  bool rewardSelected = false;
  Ref<MinigameRewardPopup> minigameRewardPopup;  // the hub's closing popup

  void CreateWheel();
  void TurnWheel();
  void ClaimTurnCost();
  int GetRewardIndex();
  void TurnRoutine(float dt);
  void GiveAwardByAngle();
  Routine RewardPopup(int index);
  void ClaimReward();
  void DoubleReward();
  void UpdateRewardAmount();
  void CheckEnd();
  // The sector a resting angle points at, or -1 for an angle that names none.
  static int SectorOfAngle(int degrees);
  // The spin's easing: smootherstep, or an ease-out quadratic when `randomChange` is 0.
  static float SpinEase(float t, int randomChange);

 protected:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate(float dt) override;
  void OnDestroy() override;

 private:
  void ShowEnergy();
  std::vector<Ref<GameObject>> pieces_;
};

}  // namespace wr::FortuneWheel
