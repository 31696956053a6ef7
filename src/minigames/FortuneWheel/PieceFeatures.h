#pragma once
#include "minigames/FortuneWheel/RewardEnum.h"
#include "minigames/RewardIcon.h"
#include "platform/core/Math.h"

namespace wr::FortuneWheel {

// One sector of the wheel as authored with the scene.
struct PieceFeatures {
  RewardEnum rewardCategory = RewardEnum::None;
  Vec4 backgroundColor{1, 1, 1, 1};
  Vec4 backgroundSprite{1, 1, 1, 1};  // the lighter inner face of the sector
  RewardIcon rewardIcon;
  int rewardAmount = 0;
  int rewardChance = 0;  // 0 to 100, used only when the result is controlled
};

}  // namespace wr::FortuneWheel
