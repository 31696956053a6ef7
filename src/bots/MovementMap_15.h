#pragma once
#include "bots/IBotMovement.h"
#include "platform/core/Object.h"

namespace wr {

class WallMomentManager;

// MAP_15: stand on a way point the moving walls leave alone; each new wall clears the
// target, and the bot picks another safe point.
class MovementMap_15 : public IBotMovement {
 public:
  static constexpr float kArrival = 0.1f;

  Ref<WallMomentManager> wallMomentManager;

  void Init() override;
  void Movement() override;
  void FindTarget() override;
};

}  // namespace wr
