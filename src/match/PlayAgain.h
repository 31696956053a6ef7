#pragma once
#include "platform/core/Component.h"

namespace wr {

// The last popup of a PvP run, won or out: another run at once, or home.
class PlayAgain : public Component {
 public:
  void OnOpen();
  void OnNo();
  void OnYes();
};

}  // namespace wr
