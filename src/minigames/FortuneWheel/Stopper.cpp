/*
 * Tests the wheel's z angle against its pins each frame and flicks the pointer.
 */
#include "minigames/FortuneWheel/Stopper.h"

namespace wr::FortuneWheel {

void Stopper::Update(float dt) {
  if (wheel) isPlay = pins.UnderPointer(wheel->transform().localEulerAngles().z);
  FlickPointer(transform(), isPlay, dt, kFlickDegrees);
}

}  // namespace wr::FortuneWheel
