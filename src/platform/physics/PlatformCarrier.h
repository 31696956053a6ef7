#pragma once
// Carries dynamic bodies that rest on kinematic platforms. Friction alone lets a moved
// kinematic body slide out from under what stands on it (and game code that sets a walking
// velocity every step wipes out what friction gave), so for the length of a step the rider
// gets its platform's motion at its own position added to its velocity, and loses it again
// afterwards: the rider moves exactly with the platform, plus whatever it does by itself.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/Rigidbody.h"

namespace wr {

class PlatformCarrier {
 public:
  // A dynamic body found standing on a kinematic one in the step just taken.
  void Record(Rigidbody::Impl* rider, Rigidbody::Impl* platform);
  // Before the step: the platforms have their new pose, the old one is Bullet's
  // interpolation pose (what the kinematic velocity is computed from).
  void Begin(float dt);
  // After the step: the riders keep only their own velocity; the rides are used up.
  void End();
  void Forget(const Rigidbody::Impl* b);

 private:
  struct Ride {
    Rigidbody::Impl* rider;
    Rigidbody::Impl* platform;
    btVector3 linear{0, 0, 0}, angular{0, 0, 0};
  };
  std::vector<Ride> rides_;
};

}  // namespace wr
