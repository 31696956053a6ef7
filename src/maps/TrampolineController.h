#pragma once
#include "platform/core/Component.h"

namespace wr {

// A bounce pad: whoever lands on it is thrown straight up (a push of 700 lifts a body of
// mass 1 by 14 units a second, some ten units high).
class TrampolineController : public Component {
 public:
  int power = 700;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace wr
