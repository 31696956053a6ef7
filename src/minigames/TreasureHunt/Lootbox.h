#pragma once
#include "minigames/RewardIcon.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {
class Image;
class Text;
}  // namespace wr

namespace wr::TreasureHunt {

// A closed loot box; opening it ("Loot Box Open") throws the lid, shakes the box and lifts
// the prize out.
class Lootbox : public Component {
 public:
  Ref<Image> rewardImage;
  Ref<Text> rewardText;
  Ref<Image> background;
  Ref<GameObject> lid;
  Ref<GameObject> prize;  // holds the reward image and text; hidden while closed
  bool isOpened = false;

  void PlayOpen(const RewardIcon& icon, int amount);
};

}  // namespace wr::TreasureHunt
