#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/net/RoomClient.h"

namespace wr {

class ChangeRegionButton;
class CoopChooseModePanel;
class CoopMessPopup;
class GameObject;
class MatchPannel;
class NofityConnectServer;
class RoomManager;

// The co-op screens of the home scene. It stays active while its panel is hidden, so the
// online session finds the screens it reports to from the first frame.
class CoopPanelManager : public Component {
 public:
  Ref<GameObject> panel;  // the co-op panel itself, hidden until opened
  Ref<CoopChooseModePanel> chooseModePanel;
  Ref<RoomManager> roomManager;
  Ref<NofityConnectServer> nofityConnectServer;
  Ref<ChangeRegionButton> changeRegionButton;
  Ref<GameObject> chooseMap;  // guests: the host is choosing a map
  Ref<MatchPannel> matchPannel;
  Ref<CoopMessPopup> coopMessPopup;

  void OnOpen();
  void Close();
  bool isOpen() const;
  // An unplanned end of the connection: the player is told and back on the home screen.
  void OnConnectionLost(DisconnectCause cause);

 protected:
  void Start() override;

 private:
  void ConnectSession();
  void ConnectHomeScreens();
};

}  // namespace wr
