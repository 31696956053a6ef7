#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Animator;

// Starts its animator's state part-way through, so identical obstacles placed in a row
// move as a wave rather than together.
class SetOffsetAnimation : public Component {
 public:
  Ref<Animator> anim;
  float offsetAnim = 0;  // where the state starts, as a fraction of its length
  std::string titleAnim;
  float animSpeed = 1;

  void Start() override;
};

}  // namespace wr
