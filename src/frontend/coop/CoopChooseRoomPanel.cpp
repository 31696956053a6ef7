/*
 * Offers the two ways into a room with friends: creating goes straight to the session, joining
 * goes through the code entry.
 */
#include "frontend/coop/CoopChooseRoomPanel.h"

#include "frontend/coop/JoinRoomWithId.h"
#include "online/NetworkManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void CoopChooseRoomPanel::Start() {
  if (createRoomBtn) createRoomBtn->AddListener([this] { OnCreateRoom(); });
  if (joinRoombtn) joinRoombtn->AddListener([this] { OnJoinRoom(); });
  if (closebtn) closebtn->AddListener([this] { OnClose(); });
}

void CoopChooseRoomPanel::Open() {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

// Takes no privacy argument: CoopChooseModePanel clears the session's isPublicRoom before it opens
// this panel.
void CoopChooseRoomPanel::OnCreateRoom() {
  if (NetworkManager* session = NetworkManager::Instance) session->CreateRoom();
}

// This panel stays active, so closing the code entry leads back to it.
void CoopChooseRoomPanel::OnJoinRoom() {
  if (roomId) roomId->Open();
}

void CoopChooseRoomPanel::OnClose() { gameObject().SetActive(false); }

}  // namespace wr
