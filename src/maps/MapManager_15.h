#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class WallMomentManager;

// The wall map's manager, on the match manager's object: where bots find the moving walls.
class MapManager_15 : public Component {
 public:
  Ref<WallMomentManager> wallMomentManager;
};

}  // namespace wr
