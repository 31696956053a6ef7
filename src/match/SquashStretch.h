#pragma once
#include "platform/core/Component.h"

namespace wr {

class Player;

// Game feel of the bean's body: it stretches as it leaves the ground on a jump, squashes when
// it lands from a real fall (with a soft thud and a puff of dust), lunges on a punch that lands
// and squashes under a blow, then springs back. Only the model's scale moves, so the physics
// body and the ragdoll are untouched.
class SquashStretch : public Component {
 public:
  enum class Moment { None, TakeOff, Landing, Punch, Hit };

  // Airborne at least this long before a landing counts (steps and small bumps do not).
  static constexpr float kLandingAfterSeconds = 0.25f;

  // The moment this frame's ground state marks, from the last frames'.
  Moment Track(bool grounded, float verticalSpeed, float dt);
  // How fast the bean was coming down when it last landed (units per second).
  float landingSpeed() const { return landingSpeed_; }

  void LateUpdate(float dt) override;
  // Plays the shape (and, for a landing, the thud and the dust) of `moment`.
  void Play(Moment moment);

 private:
  bool wasGrounded_ = true;
  float airborne_ = 0;
  float fallSpeed_ = 0;  // the fastest descent of this time in the air
  float landingSpeed_ = 0;
};

}  // namespace wr
