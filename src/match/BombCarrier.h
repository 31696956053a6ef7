#pragma once
#include "platform/core/Component.h"

namespace wr {

// The bomb a participant carries on the bomb map, as the bomb button sees it; the carrier
// itself is a piece of that map.
class BombCarrier : public Component {
 public:
  virtual bool BombReady() const = 0;
  virtual float TimeToReady() const = 0;  // seconds of recharge left
  // Places the bomb just in front of the carrier when one is ready; otherwise nothing.
  virtual void InsBomb() = 0;
};

}  // namespace wr
