#pragma once
#include "bots/IBotMovement.h"

namespace wr {

// MAP_07: roam the junkyard from one map point to another (map points 2 and up), each drawn
// at random, so bots keep crossing the sweepers, pistons and sinking plates.
class MovementMap_7 : public IBotMovement {
 public:
  static constexpr int kFirstRoamPoint = 2;
  static constexpr int kNoPoint = -1;
  static constexpr float kArrival = 1;
  // A point not reached in this long is given up: the plates on the way may have sunk, and
  // a bot that waits for them stands still until the floor under it goes too.
  static constexpr float kRetargetSeconds = 8;

  int targetPoint = kNoPoint;  // index into the map points
  float resetTargetTime = kRetargetSeconds;

  void Init() override {}
  void Movement() override;
  void FindTarget() override;
};

}  // namespace wr
