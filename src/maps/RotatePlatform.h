#pragma once
#include "platform/core/Component.h"

namespace wr {

// A turntable: the player standing on it is turned round its middle; bots walk it as floor.
// Its top spins at the same rate, so the turn is seen before it is felt.
class RotatePlatform : public Component {
 public:
  float rotSpeed = 2;  // degrees per second

  Ref<GameObject> spinningTop;  // the drawn disc, when set

  void Update(float dt) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
};

}  // namespace wr
