#pragma once
#include "bots/IBotMovement.h"
#include "platform/core/Object.h"

namespace wr {

class MapManager_16;

// MAP_16, the vanishing paths: walk to a marker on a walkway that still stands and wait
// there; a walkway about to go loses its markers, which sends its bots elsewhere.
class MovementMap_16 : public IBotMovement {
 public:
  static constexpr int kMaxDraws = 60;
  static constexpr float kArrival = 0.2f;
  // Walkways meet at corners over the void: each corner of a path is walked, not cut.
  static constexpr float kCornerReach = 0.5f;

  Ref<MapManager_16> mapManager_16;

  void Init() override;
  void Movement() override;
  void FindTarget() override;
};

}  // namespace wr
