#pragma once
#include "bots/IBotMovement.h"

namespace wr {

class GameObject;

// MAP_08, the crown chase: without the crown, run down whoever wears it; with it, sprint to
// the way point farthest from the nearest rival and pick the next one on arrival.
class MovementMap_8 : public IBotMovement {
 public:
  static constexpr float kChaseSpeed = 3;
  static constexpr float kEscapeSpeed = 6;
  static constexpr float kArrival = 1;

  void Init() override;
  void Movement() override;
  void FindTarget() override;

 private:
  void Chase();
  void Escape();
};

}  // namespace wr
