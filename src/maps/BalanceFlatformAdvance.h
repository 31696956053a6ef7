#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class CountPlayerInZone;

// A seesaw: it tips towards the side with more participants on it, the faster the greater
// the difference, up to a stop; equal weight holds it where it is.
class BalanceFlatformAdvance : public Component {
 public:
  Ref<CountPlayerInZone> rightZone;  // the +X half
  Ref<CountPlayerInZone> leftZone;   // the -X half
  float maxRotationAngle = 10;       // degrees either way
  float rotationSpeed = 0.5f;        // degrees per physics step per participant of difference

  // The tilt about Z in degrees, 0 to 360 (right side down reads just under 360).
  float Angle() const;

  void Update(float dt) override;
};

}  // namespace wr
