#pragma once
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace wr::UiMotion {

// The shared popup pop: a scale shake of 0.2 s, strength 0.2, one vibration, randomness 90,
// ending on the scale the popup had before its first pop. A pop started while one runs finishes
// the running one first, so repeated opens never leave the popup at a shaken size.
Tween Pop(Transform& popup);
// Shakes the scale like Pop with other values (badges, previews, shop entries).
Tween PopWith(Transform& t, float duration, float strength);
// A home panel's slide along its local x axis (0.5 s unless told otherwise).
Tween SlideX(Transform& panel, float x, float duration = 0.5f);
Tween SlideY(Transform& panel, float y, float duration = 0.5f);

}  // namespace wr::UiMotion
