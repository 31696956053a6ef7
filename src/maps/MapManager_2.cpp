#include "maps/MapManager_2.h"

#include "maps/FlatformDestruct.h"
#include "platform/core/Random.h"

namespace wr {

GameObject* MapManager_2::GetRandomNotes() const {
  std::vector<FlatformDestruct*> standing;
  for (const Ref<FlatformDestruct>& piece : flatformList)
    if (piece && !piece->isDestroy) standing.push_back(piece.get());
  if (standing.empty()) return nullptr;
  return &standing[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(standing.size())))]->gameObject();
}

}  // namespace wr
