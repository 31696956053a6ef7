#pragma once
#include "minigames/RewardIcon.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {
class Image;
class Text;
}  // namespace wr

namespace wr::DropGame {

// A slot's prize display: its icon and amount; it flies up ("isRewardFly") when its slot pays.
class Reward : public Component {
 public:
  Ref<Text> rewardAmountText;
  Ref<Image> icon;
  bool isRewardFly = false;

  void Show(const RewardIcon& picture, int amount);
  void Fly();
};

}  // namespace wr::DropGame
