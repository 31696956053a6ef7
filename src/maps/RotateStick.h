#pragma once
#include "platform/core/Component.h"

namespace wr {

// A spinning sweeper: a bar that turns on its hub and knocks over whoever it catches (its
// bar is tagged "Obstakles"). Each starts after its own 0 to 4 s and in its own direction,
// so a row of sweepers never turns in step.
class RotateStick : public Component {
 public:
  static constexpr int kLatestStartSeconds = 4;
  static constexpr float kSpinPerStep = 2;  // degrees per physics step: 100 degrees a second

  float rotationSpeed_x = 0;
  float rotationSpeed_y = kSpinPerStep;  // drawn at start: either way round
  float rotationSpeed_z = 0;
  bool isActive = false;
  float ramdomTime = 0;

  void Start() override;
  void FixedUpdate(float dt) override;
};

}  // namespace wr
