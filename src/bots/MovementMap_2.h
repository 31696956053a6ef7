#pragma once
#include "bots/IBotMovement.h"
#include "platform/core/Object.h"

namespace wr {

class SetBombManager;
class MapManager_2;

// MAP_02: with a bomb in hand, walk up to a rival and drop it at their feet; otherwise
// wander to a floor piece that still stands. Smart bots also step away from ticking bombs.
class MovementMap_2 : public IBotMovement {
 public:
  static constexpr float kArrival = 1;
  // A target not reached in this long is given up: a rival across a hole or a piece on
  // another island cannot be reached, and waiting for it would stall the round.
  static constexpr float kRetargetSeconds = 6;
  // How near a ticking bomb a smart bot steps away from: far enough to be off every floor
  // piece the blast can break.
  static constexpr float kBombWariness = 3;
  // Paths bend round holes here, and a bot that cuts a corner falls in: each corner is walked.
  static constexpr float kCornerReach = 0.5f;

  Ref<SetBombManager> setBombManager;
  Ref<MapManager_2> mapManager_2;
  float resetTargetTime = kRetargetSeconds;

  void Init() override;
  void Movement() override;
  void FindTarget() override;

 private:
  GameObject* ChooseRival();
  bool DodgeBomb();
};

}  // namespace wr
