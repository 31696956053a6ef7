#pragma once
#include "platform/core/Component.h"

namespace wr {

// Clips the object's children (drawing and input) to its rect; lists and scroll views use it.
// Rotated masks clip to their screen bounds.
class Mask : public Component {};

}  // namespace wr
