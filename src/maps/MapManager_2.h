#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class FlatformDestruct;

// The bomb map's manager, on the match manager's object: holds the floor pieces bombs can
// break and the bomb the participants place.
class MapManager_2 : public Component {
 public:
  std::vector<Ref<FlatformDestruct>> flatformList;
  std::string bombTemplate = "Bomb";  // created by name, as the network layer would

  // A piece still standing, drawn uniformly among those; nullptr once every piece is gone.
  GameObject* GetRandomNotes() const;
};

}  // namespace wr
