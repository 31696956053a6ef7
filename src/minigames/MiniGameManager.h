#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {

class MinigameRewardPopup;

// The reward minigame hub of the first run: it shows one of its games at random, doubles a
// prize after a rewarded ad, and ends with the closing reward popup.
class MiniGameManager : public Component {
 public:
  // Slots in game order. A slot without a panel holds a game not in the build; it is never
  // drawn.
  static constexpr int kClawMachine = 0;
  static constexpr int kCoinDrop = 1;
  static constexpr int kKnifeHit = 2;
  static constexpr int kFortuneWheel = 3;
  static constexpr int kSlotMachine = 4;
  static constexpr int kTreasureHunt = 5;
  static constexpr int kSlots = 6;

  std::vector<Ref<GameObject>> minigameSlots;
  int currentNameSpcae = -1;
  Ref<MinigameRewardPopup> minigameRewardPopup;

  void Init();
  Routine DelayShowMiniGame();
  void ActiveDoubleReward();

 protected:
  void Start() override;

 private:
  // The claim of the game on show, which books its prize at the current multiplier.
  void ClaimShownGame();
};

}  // namespace wr
