#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class TutorialHand;

// The home screen's Play button: opens map selection through the loading bar.
class PlayGameButton : public Component {
 public:
  Ref<TutorialHand> hint;  // the button lifted above the overlay with its hand (step 4)

  void OnClick();
  void OnShowHand();
  void OnDisableHand();

 protected:
  void Start() override;
};

}  // namespace wr
