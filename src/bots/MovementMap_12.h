#pragma once
#include "bots/IBotMovement.h"

namespace wr {

// MAP_12: run the race stage by stage, heading for a target point of the current stage.
class MovementMap_12 : public IBotMovement {
 public:
  // A target not reached in this long is given up, so a bot that was knocked off course or
  // respawned behind does not chase a point it can no longer reach.
  static constexpr float kRetargetSeconds = 5;
  float resetTargetTime = kRetargetSeconds;

  void Init() override {}
  void Movement() override;
  void FindTarget() override;
};

}  // namespace wr
