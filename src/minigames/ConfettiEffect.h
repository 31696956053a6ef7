#pragma once
#include "platform/core/Component.h"

namespace wr {

// A burst of confetti: each time its object is shown, its children (the bits) fly up from
// the middle, flutter down and spin, and the object hides again when they have landed.
class ConfettiEffect : public Component {
 public:
  float seconds = 1.6f;
  float spread = 700;  // how far the bits fly sideways, in the parent's units

 protected:
  void OnEnable() override;
};

}  // namespace wr
