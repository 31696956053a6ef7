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
  static constexpr int kAdKind = 4;
  // Slots in game order: claw machine, coin drop, knife hit, fortune wheel, slot machine,
  // treasure hunt. A slot without a panel holds a game not in the build; it is never drawn.
  static constexpr int kFortuneWheel = 3;
  static constexpr int kSlots = 6;

  std::vector<Ref<GameObject>> minigameSlots;
  int currentNameSpcae = -1;
  Ref<MinigameRewardPopup> minigameRewardPopup;

  void Init();
  Routine DelayShowMiniGame();
  void ActiveDoubleReward();

 protected:
  void Start() override;
};

}  // namespace wr
