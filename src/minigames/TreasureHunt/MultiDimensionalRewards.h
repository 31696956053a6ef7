#pragma once
#include "minigames/RewardEnum.h"
#include "minigames/RewardIcon.h"

namespace wr::TreasureHunt {

using RewardEnum = wr::RewardEnum;

// One prize hidden in the loot boxes, as authored with the scene; `lootboxId` is the box
// that holds it, dealt at set-up.
struct MultiDimensionalRewards {
  RewardEnum rewardType = RewardEnum::None;
  RewardIcon icon;
  int rewardAmount = 0;
  int lootboxId = -1;
};

}  // namespace wr::TreasureHunt
