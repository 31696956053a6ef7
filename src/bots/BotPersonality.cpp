/*
 * Turns a spawn slot and one shared draw into personality flags, so slots vary together: a draw of
 * 0 flags slots 1, 2 and 3 at once.
 */
#include "bots/BotPersonality.h"

namespace wr {

BotPersonality BotPersonality::ForSlot(int matchDraw, int slot) {
  BotPersonality p;
  switch (slot) {
    case 0:
      p.isSmartBot = true;
      break;
    case 1:
      p.isSillyBot = matchDraw <= 2;
      break;
    case 2:
      p.isSpecialBot = matchDraw <= 4;
      break;
    case 3:
      p.isSmartBot = matchDraw == 0;
      break;
    default:
      break;
  }
  return p;
}

}  // namespace wr
