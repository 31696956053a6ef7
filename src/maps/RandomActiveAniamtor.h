#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Animator;

// Holds an animated obstacle still for 0 to 4 whole seconds before its animation starts, so
// a row of the same obstacle never moves in step.
class RandomActiveAniamtor : public Component {
 public:
  static constexpr int kLatestStartSeconds = 4;

  Ref<Animator> animator;
  float ramdomTime = 0;
  bool isActive = false;

  void Awake() override;
  void Update(float dt) override;
};

}  // namespace wr
