#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr::ClawMachine {

// The cable from the rail down to the claw: each frame it spans from `topY` (in its parent's
// units) to the claw, wherever the claw has gone.
class ClawCable : public Component {
 public:
  Ref<GameObject> claw;
  float topY = 0;

 protected:
  void LateUpdate(float dt) override;
};

}  // namespace wr::ClawMachine
