#include "match/NoteListOnMap.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace wr {

GameObject* DrawPresentPoint(const std::vector<Ref<GameObject>>& points) {
  // Drawing among the present points only: redrawing until one is present would never end
  // on a list whose points are all gone.
  std::vector<GameObject*> present;
  for (const Ref<GameObject>& p : points)
    if (p) present.push_back(p.get());
  if (present.empty()) return nullptr;
  return present[Random::IntExclusive(0, static_cast<int>(present.size()))];
}

}  // namespace wr
