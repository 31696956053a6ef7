#pragma once

namespace wr::FortuneWheel {

// What a sector pays: coins, gems, gold tickets, or extra spins of the wheel.
enum class RewardEnum { None = 0, Gold = 1, Gem = 2, Ticket = 3, Energy = 4 };

}  // namespace wr::FortuneWheel
