#pragma once
#include "minigames/RewardEnum.h"

namespace wr::FortuneWheel {

// What a sector pays: coins, gems, gold tickets, or extra spins of the wheel.
using RewardEnum = wr::RewardEnum;

}  // namespace wr::FortuneWheel
