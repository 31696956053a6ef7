/*
 * Picks the line that explains a round's end. The first match wins: the player's own knock-out,
 * then the clock, the map's wording and last the win rule.
 */
#include "match/RoundEndReason.h"

namespace wr {

std::string RoundEndReason(bool isEliminated, bool clockRanOut, WinRule rule, const std::string& mapReason) {
  if (isEliminated) return "You were knocked out!";
  if (clockRanOut) return "Time's up!";
  if (!mapReason.empty()) return mapReason;
  switch (rule) {
    case WinRule::Fastest:
      return "A racer crossed the finish line!";
    case WinRule::Final:
      return "Only one is left standing!";
    case WinRule::BestScore:
      return "Nothing left to score!";
    case WinRule::KeepItem:
      return "The crown is decided!";
    case WinRule::None:
      return "The match is decided!";
  }
  // Reached only by a value outside the listed rules.
  return {};
}

}  // namespace wr
