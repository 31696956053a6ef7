/*
 * Finds a code's index by exact, case-sensitive comparison, scanning from the front.
 */
#include "online/Regions.h"

namespace wr {

int RegionIndex(std::string_view code) {
  for (std::size_t i = 0; i < kRegionCodes.size(); ++i)
    if (kRegionCodes[i] == code) return static_cast<int>(i);
  return 0;
}

}  // namespace wr
