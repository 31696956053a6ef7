#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Player;

// The crown map's score board: the holder's line gains a point for every whole second the
// crown stays on its head, so everyone sees who has reigned longest. The round is still won
// by whoever wears the crown when the clock runs out.
class CrownHoldScore : public Component {
 public:
  float heldSeconds = 0;  // the current holder's time towards its next point

  void Update(float dt) override;

 private:
  void ShowBoard();
  Ref<Player> holder_;
  bool boardShown_ = false;
};

}  // namespace wr
