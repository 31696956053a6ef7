/*
 * Holds one process-wide set of links; Reset empties it in place, so references from Get stay
 * valid.
 */
#include "progression/HomeLinks.h"

namespace wr {

HomeLinks& HomeLinks::Get() {
  static HomeLinks links;
  return links;
}

void HomeLinks::Reset() { Get() = HomeLinks{}; }

}  // namespace wr
