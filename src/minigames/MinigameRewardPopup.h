#pragma once
#include <string>

#include "minigames/RewardIcon.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {

class Button;

// The popup that closes a minigame: one line per currency won, and the claim that pays them.
class MinigameRewardPopup : public Component {
 public:
  std::string rewardLineTemplate = "MinigameRewardLine";
  Ref<GameObject> group;
  RewardIcon goldSprite;
  RewardIcon gemSprite;
  RewardIcon ticketSprite;
  Ref<Button> claimBtn;
  Ref<GameObject> confetti;  // bursts when anything was won
  int totalGold = 0;
  int totalGem = 0;
  int totalTicket = 0;

  void Init(int gold, int gem, int ticket);
  Routine UpdateStats(int gold, int gem, int ticket);
  void OnClaim();

 protected:
  void Awake() override;

 private:
  void AddLine(const RewardIcon& picture, int value);
};

}  // namespace wr
