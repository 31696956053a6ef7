#pragma once
#include "match/BombCarrier.h"

namespace wr {

// The bomb carrier every participant wears: one bomb at a time, ready again 8 s after it was
// placed. It only works on the bomb map; elsewhere it sits idle.
class SetBombManager : public BombCarrier {
 public:
  static constexpr float kRechargeSeconds = 8;

  bool isBombReady = true;
  float timeToReady = kRechargeSeconds;

  void Update(float dt) override;
  bool BombReady() const override { return isBombReady; }
  float TimeToReady() const override { return timeToReady; }
  void InsBomb() override;

 private:
  static bool IsBombMap();
};

}  // namespace wr
