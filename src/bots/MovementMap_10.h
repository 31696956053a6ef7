#pragma once
#include "bots/IBotMovement.h"
#include "platform/core/Routine.h"

namespace wr {

class Player;

// MAP_10, the gun fight: with the gun ready, walk up to a rival, stop within range, take
// aim for a moment and fire; while the gun cools down, wander between way points.
class MovementMap_10 : public IBotMovement {
 public:
  static constexpr float kShootRange = 10;
  static constexpr float kWayPointReach = 0.5f;
  static constexpr float kCornerReach = 0.5f;
  // The aim-and-fire routine: aim for a while, fire, hold still a moment after the shot.
  static constexpr float kAimMin = 1.5f, kAimMax = 3;
  static constexpr float kRecoilMin = 0.1f, kRecoilMax = 1;

  bool isSightseeing = false;  // aiming

  void Init() override;
  void Movement() override;
  void FindTarget() override;

 private:
  bool IsShotReady();
  Routine AimAndFire();
  GameObject* ChooseRival();
};

}  // namespace wr
