#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

// The stars that fly from a claimed daily line to the weekly star counter; when the last has
// landed the claimed line hides itself.
class AddStarFx : public Component {
 public:
  std::vector<Ref<GameObject>> stars;
  Ref<GameObject> target;  // the star counter
  float jumpPower = 1;

  Routine Active();
};

}  // namespace wr
