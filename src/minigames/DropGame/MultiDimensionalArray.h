#pragma once
#include <string>

#include "minigames/RewardEnum.h"
#include "minigames/RewardIcon.h"

namespace wr::DropGame {

using RewardEnum = wr::RewardEnum;

// One slot's prize at the bottom of the board, as authored with the scene; `rewardTemplate`
// is the prize display put in the slot.
struct MultiDimensionalArray {
  RewardEnum rewardType = RewardEnum::None;
  std::string rewardTemplate = "CoinDropPrize";
  RewardIcon icon;
  int rewardAmount = 0;
};

}  // namespace wr::DropGame
