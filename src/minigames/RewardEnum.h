#pragma once

namespace wr {

// What a minigame prize pays: coins, gems, gold tickets, or extra tries inside the game
// (never paid into the save). Each game names it as its own (`SlotMachine::RewardEnum`).
enum class RewardEnum { None = 0, Gold = 1, Gem = 2, Ticket = 3, Energy = 4 };

const char* RewardName(RewardEnum category);

}  // namespace wr
