#pragma once
#include "platform/core/Component.h"

namespace wr {

class Animator;

// A punching machine: swings at random 3-7 s intervals and shoves everyone near it along a
// fixed direction when its animation's "Event_Punch" arrives.
class PunchManager : public Component {
 public:
  static constexpr float kReach = 3;
  static constexpr float kPower = 500;

  Vec3 vector{0, 1, 0};
  Ref<Animator> animator;
  float timeToShoot = 3;

  void Start() override;
  void Update(float dt) override;
  void OnAnimationEvent(const std::string& name) override;
};

}  // namespace wr
