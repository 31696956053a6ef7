/*
 * Each frame it tests the wheel's current z angle against the pins and passes the result to the
 * pointer's flick.
 */
#include "progression/ArrowWheel.h"

#include "platform/core/GameObject.h"

namespace wr {

void ArrowWheel::Update(float dt) {
  if (wheel) isHit = pins.UnderPointer(wheel->transform().localEulerAngles().z);
  FlickPointer(transform(), isHit, dt, kFlickDegrees);
}

}  // namespace wr
