#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class BezierPath;

// A zone at a ride's start (or, with `isOut`, its end): whoever walks in gets on the curve
// (or off it). A bot stops planning while it rides and plans again from where it lands.
class SetPathTrigger : public Component {
 public:
  Ref<BezierPath> creator;
  bool isOut = false;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wr
