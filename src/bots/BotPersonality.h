#pragma once

namespace wr {

// The three personality flags a bot gets at spawn. A smart bot skips the idle behaviours and
// only plays the map; a silly bot is keener to punch and follow.
struct BotPersonality {
  bool isSmartBot = false;
  bool isSillyBot = false;
  bool isSpecialBot = false;

  // Personality of spawn slot `slot` given the match-wide draw `matchDraw` (0..9): slot 0 is
  // always smart, slot 1 silly 30 % of matches, slot 2 special 50 %, slot 3 smart 10 %.
  static BotPersonality ForSlot(int matchDraw, int slot);
};

}  // namespace wr
