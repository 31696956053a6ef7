#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class CoopPanelManager;

// The home screen's way into online play.
class CoopButton : public Component {
 public:
  Ref<Button> btn;
  Ref<CoopPanelManager> coopPanelManager;

  void OnClick();

 protected:
  void Start() override;
};

}  // namespace wr
