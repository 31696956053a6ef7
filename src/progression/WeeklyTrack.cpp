#include "progression/WeeklyTrack.h"

namespace wr::WeeklyTrack {

Progress For(int stars) {
  float s = static_cast<float>(stars);
  if (stars < 350) return {0, s / 350};
  if (stars < 850) return {1, (s - 350) / 500};
  if (stars < 1350) return {2, (s - 850) / 500};
  if (stars < 1750) return {3, (s - 1350) / 400};
  // The last segment keeps growing past 2500, so the bar (0 to 5) is full from there on.
  return {stars < 2500 ? 4 : 5, (s - 1750) / 750};
}

}  // namespace wr::WeeklyTrack
