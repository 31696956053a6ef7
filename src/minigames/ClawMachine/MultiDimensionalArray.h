#pragma once
#include <string>

#include "minigames/RewardEnum.h"
#include "minigames/RewardIcon.h"

namespace wr::ClawMachine {

using RewardEnum = wr::RewardEnum;

// One kind of prize token in the box, as authored with the scene: how many to toss in
// ([minCount, maxCount)) and how many the current pull has caught.
struct MultiDimensionalArray {
  RewardEnum rewardType = RewardEnum::None;
  std::string rewardTemplate;
  RewardIcon icon;
  int minCount = 0;
  int maxCount = 0;
  int rewardAmount = 0;
};

}  // namespace wr::ClawMachine
