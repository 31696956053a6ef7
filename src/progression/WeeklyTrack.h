#pragma once

namespace wr {

// The weekly star track: five reward slots reached at 350, 850, 1350, 1750 and 2500 stars.
namespace WeeklyTrack {
inline constexpr int kSlots = 5;
inline constexpr int kStarsNeeded[kSlots] = {350, 850, 1350, 1750, 2500};

struct Progress {
  int reached;     // slots reached
  float fraction;  // of the segment being filled
};
Progress For(int stars);

enum class RewardKind { Coins, Gems, Tickets, Skin };
struct Reward {
  RewardKind kind;
  int amount;  // the skin slot pays this many gems when the skin is already owned
};
inline constexpr Reward kRewards[kSlots] = {{RewardKind::Coins, 100},
                                            {RewardKind::Gems, 2},
                                            {RewardKind::Tickets, 3},
                                            {RewardKind::Coins, 200},
                                            {RewardKind::Skin, 3}};
}  // namespace WeeklyTrack

}  // namespace wr
