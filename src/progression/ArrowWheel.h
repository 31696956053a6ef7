#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "progression/WheelPins.h"

namespace wr {

// The unlock wheel's pointer: it flicks aside while a pin of the wheel touches it and swings
// back slowly when the pin has passed.
class ArrowWheel : public Component {
 public:
  static constexpr float kFlickDegrees = 45;

  bool isHit = false;
  Ref<GameObject> wheel;
  WheelPins pins;

  void Update(float dt) override;
};

}  // namespace wr
