#pragma once
#include "platform/core/Component.h"

namespace wr {

// A cannon's mount: it sinks 6 units over 3 s and comes back up, for ever, so the cannon
// sweeps the course only while it is up and can be seen rising.
class CannonMove : public Component {
 public:
  static constexpr float kDepth = -6;
  static constexpr float kSeconds = 3;

  void Start() override;
};

}  // namespace wr
