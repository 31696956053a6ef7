#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class CoopChooseRoomPanel;
class CoopPanelManager;
class SoloModePanel;

// The first choice of the co-op panel: a private room with friends or a public match.
class CoopChooseModePanel : public Component {
 public:
  Ref<Button> playWithFriendsBtn;
  Ref<Button> soloModebtn;
  Ref<Button> closebtn;
  Ref<CoopChooseRoomPanel> chooseRoomPanel;
  Ref<SoloModePanel> soloModePanel;
  Ref<CoopPanelManager> coopPanelManager;

  void OnPlayWithFriends();
  void OnSoloMode();
  void OnClose();

 protected:
  void Start() override;
};

}  // namespace wr
