/*
 * Tells when a pin is under the pointer and turns the pointer to match. The test depends only on
 * the wheel's angle, while the motion builds on the pointer's current rotation from frame to
 * frame.
 */
#include "progression/WheelPins.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace wr {

bool WheelPins::UnderPointer(float wheelDegrees) const {
  if (count <= 0) return false;
  float step = 360.f / static_cast<float>(count);
  // The half-step shift puts pins at multiples of step. With 8 pins step is 45: a turn of 20 gives
  // 42.5, at least 45 - 6, so it hits; a turn of 0 gives 22.5 and misses.
  float fromPin = std::fmod(wheelDegrees + step / 2, step);
  // fmod keeps the sign of a negative turn, so the result is brought back into 0 to step.
  if (fromPin < 0) fromPin += step;
  return fromPin <= halfWidth || fromPin >= step - halfWidth;
}

void FlickPointer(Transform& pointer, bool hit, float dt, float flickDegrees) {
  constexpr float kFlickRate = 100;
  constexpr float kReturnRate = 5;
  constexpr float kRestDot = 0.999999f;
  Quat now = pointer.localRotation();
  if (hit) {
    pointer.SetLocalRotation(
        glm::slerp(now, Euler(0, 0, flickDegrees), std::clamp(dt * kFlickRate, 0.f, 1.f)));
  } else if (std::abs(glm::dot(now, kIdentityRotation)) <= kRestDot) {
    pointer.SetLocalRotation(glm::slerp(now, kIdentityRotation, std::clamp(dt * kReturnRate, 0.f, 1.f)));
  }
}

}  // namespace wr
