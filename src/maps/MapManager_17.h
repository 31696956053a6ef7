#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Material;
class M17_FlagManager;

// MAP_17, capture the flags: the map's capture zones, and the team colour the bots of team 0
// paint on their bazookas.
class MapManager_17 : public Component {
 public:
  std::vector<Ref<M17_FlagManager>> flagManager;
  std::shared_ptr<Material> team1Mat;
};

}  // namespace wr
