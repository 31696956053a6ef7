#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;

// The one-time hint of desktop builds on playing with mouse and keyboard. The home screen
// offers it once the save is read, and not on the launch that sends a new player straight
// into the first round: shown there, it would be used up behind the loading screen unseen.
class MoveDemoForWin : public Component {
 public:
  Ref<Button> closeBtn;

  // Shows the hint if this desktop has not seen it yet.
  void Offer();

 private:
  void Close();
};

}  // namespace wr
