#pragma once
#include "minigames/FortuneWheel/PieceFeatures.h"
#include "minigames/FortuneWheel/PieceObject.h"

namespace wr::HitReward {

using RewardEnum = wr::RewardEnum;
// The knife hit's wheel is built from the same sectors as the fortune wheel's.
using MultiDimensionalArray = FortuneWheel::PieceFeatures;
using Piece = FortuneWheel::PieceObject;

}  // namespace wr::HitReward
