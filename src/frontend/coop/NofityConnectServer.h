#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class CoopPanelManager;

// "Connecting..." over the co-op panel until the lobby is joined; cancel leaves online play.
class NofityConnectServer : public Component {
 public:
  Ref<Button> cancelBtn;
  Ref<CoopPanelManager> coopPanelManager;

  void Show();
  void Hide();
  void OnCancel();

 protected:
  void Start() override;
};

}  // namespace wr
