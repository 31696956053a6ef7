#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {

class Button;

// The popup of a single prize (fortune wheel, knife hit, coin drop, claw machine): claim it,
// or double it with an ad.
class MinigamePopupResuft : public Component {
 public:
  Ref<Button> claimButton;
  Ref<Button> x2Button;
  Ref<GameObject> popupParent;  // where the prize is shown

  // Shows the popup with the shared pop and the reward-shown sound.
  void Open();
  void Close();
  bool isOpen() const;
};

}  // namespace wr
