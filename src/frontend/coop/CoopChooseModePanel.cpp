#include "frontend/coop/CoopChooseModePanel.h"

#include "frontend/SoloModePanel.h"
#include "frontend/coop/CoopChooseRoomPanel.h"
#include "frontend/coop/CoopPanelManager.h"
#include "online/NetworkManager.h"
#include "platform/ui/Button.h"

namespace wr {

void CoopChooseModePanel::Start() {
  if (playWithFriendsBtn) playWithFriendsBtn->AddListener([this] { OnPlayWithFriends(); });
  if (soloModebtn) soloModebtn->AddListener([this] { OnSoloMode(); });
  if (closebtn) closebtn->AddListener([this] { OnClose(); });
}

// A room with friends is never a public one, even when a public search was left by the
// map selection's Back, which does not reach the solo panel's close.
void CoopChooseModePanel::OnPlayWithFriends() {
  if (NetworkManager* session = NetworkManager::Instance) session->isPublicRoom = false;
  if (chooseRoomPanel) chooseRoomPanel->Open();
}

void CoopChooseModePanel::OnSoloMode() {
  if (NetworkManager* session = NetworkManager::Instance) session->isPublicRoom = true;
  if (soloModePanel) soloModePanel->Open();
}

void CoopChooseModePanel::OnClose() {
  if (NetworkManager* session = NetworkManager::Instance) session->DisconnectNetwork();
  if (coopPanelManager) coopPanelManager->Close();
}

}  // namespace wr
