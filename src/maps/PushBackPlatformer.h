#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Animator;

// A bank of pushers: one of them punches every half second, in an order every peer shares.
class PushBackPlatformer : public Component {
 public:
  static constexpr float kPeriod = 0.5f;

  std::vector<Ref<Animator>> animators;  // the pushers, at least six
  float timeToActive = kPeriod;
  int oldValue = 0;  // the pusher fired last
  std::vector<int> random1NumList{2, 5, 4, 2, 1, 4, 5, 2, 3, 5, 4, 1, 2, 5, 3, 2, 5, 3, 5, 1, 2, 5, 4, 2, 3,
                                  5, 4, 1, 2, 1, 5, 1, 2, 5, 4, 5, 3, 2, 1, 2, 1, 0, 0, 5, 0, 2, 3, 5, 2, 0};
  int random1NumCount = 0;

  void Update(float dt) override;
};

}  // namespace wr
