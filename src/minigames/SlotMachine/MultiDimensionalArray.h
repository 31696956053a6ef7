#pragma once
#include "minigames/RewardEnum.h"
#include "minigames/RewardIcon.h"

namespace wr::SlotMachine {

using RewardEnum = wr::RewardEnum;

// One symbol of the reels and what three of it in a row pay, as authored with the scene;
// `rewardChance` (0 to 100) weighs it in the draw of a sure win.
struct MultiDimensionalArray {
  RewardEnum rewardCategory = RewardEnum::None;
  int rewardValue = 0;
  int rewardChance = 0;
  RewardIcon slotIcon;
};

}  // namespace wr::SlotMachine
