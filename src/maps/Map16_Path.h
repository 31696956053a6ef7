#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

// One walkway of the vanishing-paths map, with the way-point markers lying on it that bots
// walk to. The map manager takes the markers first, then the walkway.
class Map16_Path : public Component {
 public:
  std::vector<Ref<GameObject>> noteObjectList;

  // A marker drawn uniformly from the list; empty once the markers have been taken.
  GameObject* GetRandomNote() const;
};

}  // namespace wr
