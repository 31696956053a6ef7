#pragma once
#include "platform/core/Component.h"

namespace wr {

// A cloud drifting slowly across the sky and back, for ever.
class MoveClound : public Component {
 public:
  static constexpr float kFarX = -83;
  static constexpr float kCrossingSeconds = 300;

  void Start() override;
};

}  // namespace wr
