#pragma once
#include "bots/IBotMovement.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace wr {

class MapManager_11;

// MAP_11: pick a ball, run round to the point behind it (on the far side from the goal the
// team attacks) and from there push it on towards that goal, now and then with a jump.
class MovementMap_11 : public IBotMovement {
 public:
  // Bots wait until this many balls are in play before they choose one.
  static constexpr int kBallsBeforeChasing = 2;
  // Within this of the point behind the ball the bot stops lining up and pushes.
  static constexpr float kLinedUp = 2;

  Ref<MapManager_11> mapManager_11;
  int targetGoal = 1;
  float nomalized = 1;
  Vec3 posAroundBall{0, 0, 0};

  void Init() override;
  void Movement() override;
  void FindTarget() override;

  // The point `distance` behind `ball` on the line from `goal` through the ball.
  static Vec3 PointBehind(Vec3 ball, Vec3 goal, float distance);

 private:
  Vec3 GoalPosition() const;
};

}  // namespace wr
