#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "progression/WheelPins.h"

namespace wr::FortuneWheel {

// The fortune wheel's pointer: "isPlay" while a pin of the wheel passes under it, which
// flicks it aside.
class Stopper : public Component {
 public:
  static constexpr float kFlickDegrees = 30;

  bool isPlay = false;
  Ref<GameObject> wheel;
  WheelPins pins;

  void Update(float dt) override;
};

}  // namespace wr::FortuneWheel
