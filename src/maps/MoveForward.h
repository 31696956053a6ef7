#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

// Scenery that drifts: moves by `movePos` in its own space every frame (a fixed step per
// frame, not per second), for ever.
class MoveForward : public Component {
 public:
  Vec3 movePos{0, 0, 0};

  void Update(float) override { transform().Translate(transform().rotation() * movePos); }
};

}  // namespace wr
