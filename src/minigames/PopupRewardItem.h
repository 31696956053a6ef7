#pragma once
#include "minigames/RewardIcon.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Image;
class Text;

// One line of a results popup that lists several prizes (treasure hunt, claw machine).
class PopupRewardItem : public Component {
 public:
  Ref<Image> rewardIcon;
  Ref<Text> rewardAmount;

  void Show(const RewardIcon& icon, int amount);
};

}  // namespace wr
