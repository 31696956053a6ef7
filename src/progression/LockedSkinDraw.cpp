/*
 * Gathers the locked ids first and then draws once among them, so no draw is ever repeated.
 */
#include "progression/LockedSkinDraw.h"

#include "platform/core/Random.h"

namespace wr {

std::optional<int> DrawLockedSkin(const std::vector<SkinState>& states) {
  std::vector<int> locked;
  for (const SkinState& s : states)
    if (!s.isUnlock) locked.push_back(s.id);
  // Without this the draw below would index an empty vector.
  if (locked.empty()) return std::nullopt;
  return locked[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(locked.size())))];
}

}  // namespace wr
