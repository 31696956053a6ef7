#pragma once
#include "bots/IBotMovement.h"

namespace wr {

// MAP_13: two levels of way points, the first twelve on the top deck and the rest on the
// floor below. A bot roams the deck; one that lands on the floor walks to a floor point,
// then climbs back to a deck point.
class MovementMap_13 : public IBotMovement {
 public:
  static constexpr int kTopPoints = 12;  // way points 0 to 11 lie on the top deck
  static constexpr float kArrival = 0.2f;
  // A bot pressed up against another bean just short of its point has got there too.
  static constexpr float kNearEnough = 0.6f;
  static constexpr float kLowerLevel = -1;  // standing this low is standing on the floor below
  // A way point not reached in this long is passed over as if reached: another bean may be
  // standing on it, and waiting for it would stall the round.
  static constexpr float kGiveUpSeconds = 15;
  // Paths climb ramps here; a bot that cuts the corner at a ramp's foot walks into its side.
  static constexpr float kCornerReach = 0.5f;

  int currentSpawnPos = 0;  // the way point in use
  float timeToGiveUp = kGiveUpSeconds;

  void Init() override;
  void Movement() override;
  void FindTarget() override;

  // The next way point for a bot standing at `height` that has just reached `current`,
  // among `count` way points.
  static int NextIndex(int current, float height, int count);
};

}  // namespace wr
