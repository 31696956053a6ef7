#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Rigidbody;

// A tilting platform: whatever tips it, it eases back towards its rest rotation every
// physics step. A platform exactly at rest (no tilt about X) is left alone.
class BalanceFlatform : public Component {
 public:
  Ref<Rigidbody> rg;  // found at creation
  // The rest rotation as a quaternion.
  float quanion_x = 0, quanion_y = 0, quanion_z = 0, quanion_w = 1;
  float speed = 1;  // fraction of the way back per second

  void Awake() override;
  void FixedUpdate(float dt) override;
};

}  // namespace wr
