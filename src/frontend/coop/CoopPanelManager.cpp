/*
 * Links the online session with the co-op screens of the home scene, in both directions. Session
 * events come in through the OnlineScreens hooks and go on to the room screen, the notices and the
 * region label. The solo-mode and map-selection screens get callbacks that start a public match.
 * OnOpen shows the panel and begins the login; OnConnectionLost ends the session, hides the
 * screens and leaves a message.
 */
#include "frontend/coop/CoopPanelManager.h"

#include "frontend/SelectMapManager.h"
#include "frontend/SoloModePanel.h"
#include "frontend/StageUIManager.h"
#include "frontend/coop/ChangeRegionButton.h"
#include "frontend/coop/CoopChooseModePanel.h"
#include "frontend/coop/CoopMessPopup.h"
#include "frontend/coop/MatchPannel.h"
#include "frontend/coop/NofityConnectServer.h"
#include "frontend/coop/RoomManager.h"
#include "online/NetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiMotion.h"

namespace wr {

// Nothing here tries again later, so the session and the StageUIManager must exist by now for
// their hooks to be set.
void CoopPanelManager::Start() {
  ConnectSession();
  ConnectHomeScreens();
}

// The hooks hold weak references: after this home scene the session outlives the screens.
void CoopPanelManager::ConnectSession() {
  NetworkManager* session = NetworkManager::Instance;
  if (!session) return;
  Ref<CoopPanelManager> self = this;
  // A reference to the session's own hooks: assigning them replaces those left by an earlier home
  // scene.
  OnlineScreens& s = session->screens;
  // True just as long as this component exists, which is how the session learns whether the home
  // scene is there.
  s.isHomeScreen = [self] { return static_cast<bool>(self); };
  s.openRoom = [self] {
    if (self && self->roomManager) self->roomManager->Init();
  };
  s.addRoomPeer = [self](const RoomPeer& peer) {
    if (self && self->roomManager) self->roomManager->OnPlayerJoin(peer);
  };
  s.removeRoomPeer = [self](const RoomPeer& peer) {
    if (self && self->roomManager) self->roomManager->OnPlayerLeft(peer);
  };
  s.roomHostChanged = [self] {
    if (self && self->roomManager) self->roomManager->OnHostChanged();
  };
  s.showChooseMapNotice = [self] {
    if (self && self->chooseMap) self->chooseMap->SetActive(true);
  };
  s.hideChooseMapNotice = [self] {
    if (self && self->chooseMap) self->chooseMap->SetActive(false);
  };
  // Needs no `self`, because the dialog's owner is looked up at the time of the call.
  s.showDialog = [](const std::string& text) {
    if (StageUIManager::Instance) StageUIManager::Instance->CallDialog(text);
  };
  s.refreshRegionLabel = [self] {
    if (self && self->changeRegionButton) self->changeRegionButton->GetRegion();
  };
  s.hideConnectingNotice = [self] {
    if (self && self->nofityConnectServer) self->nofityConnectServer->Hide();
  };
  s.connectionLost = [self](DisconnectCause cause) {
    if (self) self->OnConnectionLost(cause);
  };
}

// The solo-mode panel's all-maps choice and a map picked in a public room go to the session
// and show the waiting panel.
void CoopPanelManager::ConnectHomeScreens() {
  StageUIManager* home = StageUIManager::Instance;
  if (!home) return;
  // The callbacks keep a copy of this reference, so matchPannel must be assigned before Start
  // runs.
  Ref<MatchPannel> waiting = matchPannel;
  if (home->soloModePanel) {
    home->soloModePanel->joinRandomRoom = [waiting] {
      NetworkManager* session = NetworkManager::Instance;
      if (!session) return;
      // Set before the join call, so the session already knows that any map will do when the
      // search begins.
      session->isJoinRandomMap = true;
      session->JoinAnyRandomRoom();
      if (waiting) waiting->OnOpen(MatchPannel::kSearching);
    };
    home->soloModePanel->setRoomNotPublic = [] {
      if (NetworkManager::Instance) NetworkManager::Instance->isPublicRoom = false;
    };
  }
  if (home->selectMapManager)
    home->selectMapManager->online.joinRoomWithMap = [waiting](int scene) {
      if (waiting) waiting->OnOpen(MatchPannel::kCreating);
      if (NetworkManager::Instance) NetworkManager::Instance->JoinRoomWithMap(scene);
    };
}

void CoopPanelManager::OnOpen() {
  if (!panel) return;
  panel->SetActive(true);
  UiMotion::Pop(panel->transform());
  // Shown before the login starts, so that a hideConnectingNotice during the login comes after it
  // and the notice does not stay up.
  if (nofityConnectServer) nofityConnectServer->Show();
  if (NetworkManager* session = NetworkManager::Instance) session->LoginToMaster();
}

void CoopPanelManager::Close() {
  if (panel) panel->SetActive(false);
}

bool CoopPanelManager::isOpen() const { return panel && panel->activeSelf(); }

void CoopPanelManager::OnConnectionLost(DisconnectCause cause) {
  // With the panel closed there is no online screen to leave, so the loss passes without a
  // message.
  if (!isOpen()) return;
  if (NetworkManager* session = NetworkManager::Instance) session->DisconnectNetwork();
  Close();
  // Close hides only `panel`, so the waiting panel has to be hidden separately.
  if (matchPannel) matchPannel->gameObject().SetActive(false);
  // Only ConnectFailed means the server was never reached; every other cause is told as a lost
  // connection.
  if (coopMessPopup)
    coopMessPopup->OnOpen(cause == DisconnectCause::ConnectFailed ? "Could not reach the server!"
                                                                  : "Lost connection to the server!");
}

}  // namespace wr
