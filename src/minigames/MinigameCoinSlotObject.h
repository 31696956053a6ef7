#pragma once
#include "platform/core/Component.h"

namespace wr {

// The marker on a coin-drop slot's trigger: which slot it is and whether it has paid.
class MinigameCoinSlotObject : public Component {
 public:
  bool isClaimed = false;
  int slotId = 0;
};

}  // namespace wr
