#pragma once
#include "platform/core/Component.h"

namespace wr {

// The bomb carrier every participant wears: one bomb at a time, ready again 8 s after it was
// placed. It only works on the bomb map; elsewhere it sits idle.
class SetBombManager : public Component {
 public:
  static constexpr float kRechargeSeconds = 8;

  bool isBombReady = true;
  float timeToReady = kRechargeSeconds;

  void Update(float dt) override;
  // Places the bomb just in front of the carrier when one is ready; otherwise nothing.
  void InsBomb();

 private:
  static bool IsBombMap();
};

}  // namespace wr
