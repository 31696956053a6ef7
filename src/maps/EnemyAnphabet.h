#pragma once
#include "maps/Enemy.h"

namespace wr {

class FindTarget;

// A runaway creature: it keeps fleeing from the nearest participant in reach, and whoever
// touches it with empty hands catches it.
class EnemyAnphabet : public Enemy {
 public:
  bool isStopMove = false;
  Ref<FindTarget> findTarget;  // scene value: the finder whose nearest body it flees

  void Awake() override;
  void Update(float dt) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void SetRun(bool on);
  bool caught_ = false;
};

}  // namespace wr
