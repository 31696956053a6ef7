#pragma once
#include "platform/core/Component.h"

namespace wr {

// Sudden death for a map with a floor under its floor: once the round has run a while the
// candy goo under the map (the fall plane and its surface) rises slowly up to `topHeight`,
// swallowing the lower level, so a round can always end.
class RisingTide : public Component {
 public:
  float delaySeconds = 90;  // round time before the goo starts to rise
  float riseSpeed = 0.2f;   // units per second
  float topHeight = 0;      // where it stops

  float elapsed = 0;  // round time so far

  void Update(float dt) override;
};

}  // namespace wr
