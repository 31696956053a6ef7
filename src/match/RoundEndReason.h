#pragma once
#include <string>

#include "match/MapRules.h"

namespace wr {

// Why the round ended, for the line under the round-over banner: so a round that stops before
// its clock never leaves the player guessing. `mapReason` is the map's own wording for its
// rule running out (for example "All critters caught!"); empty uses the win rule's.
std::string RoundEndReason(bool isEliminated, bool clockRanOut, WinRule rule, const std::string& mapReason);

}  // namespace wr
