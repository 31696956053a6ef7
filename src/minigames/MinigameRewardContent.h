#pragma once
#include "minigames/RewardIcon.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Image;
class Text;

// One line of the closing reward popup: a currency and the amount won.
class MinigameRewardContent : public Component {
 public:
  Ref<Text> amount;
  Ref<Image> icon;

  void Show(const RewardIcon& picture, int value);
};

}  // namespace wr
