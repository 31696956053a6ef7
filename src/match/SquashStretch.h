#pragma once
#include "platform/core/Component.h"

namespace wr {

class Player;

// Game feel of the bean's body: it stretches as it leaves the ground on a jump and squashes
// when it lands from a real fall (with a soft thud), then springs back. Only the model's
// scale moves, so the physics body and the ragdoll are untouched.
class SquashStretch : public Component {
 public:
  enum class Moment { None, TakeOff, Landing };

  // Airborne at least this long before a landing counts (steps and small bumps do not).
  static constexpr float kLandingAfterSeconds = 0.25f;
  static constexpr int kLandingClip = 5;

  // The moment this frame's ground state marks, from the last frames'.
  Moment Track(bool grounded, float verticalSpeed, float dt);

  void LateUpdate(float dt) override;

 private:
  void Play(Moment moment);

  bool wasGrounded_ = true;
  float airborne_ = 0;
};

}  // namespace wr
