/*
 * Draws a delay and a direction at start, waits in physics steps, then turns the bar every step.
 */
#include "maps/RotateStick.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace wr {

void RotateStick::Start() {
  ramdomTime = static_cast<float>(Random::IntInclusive(0, kLatestStartSeconds));
  rotationSpeed_y = Random::Chance(0.5f) ? kSpinPerStep : -kSpinPerStep;
}

void RotateStick::FixedUpdate(float dt) {
  if (!isActive) {
    if (ramdomTime > 0) {
      ramdomTime -= dt;
      return;
    }
    isActive = true;
  }
  // Not scaled by `dt`: the real speed depends on the physics step length.
  transform().Rotate({rotationSpeed_x, rotationSpeed_y, rotationSpeed_z});
}

}  // namespace wr
