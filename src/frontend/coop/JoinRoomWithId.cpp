/*
 * Opens the code entry and passes the typed text to the session's JoinRoom when the join button is
 * pressed.
 */
#include "frontend/coop/JoinRoomWithId.h"

#include "online/NetworkManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void JoinRoomWithId::Start() {
  if (closeBtn) closeBtn->AddListener([this] { OnClose(); });
  if (joinBtn) joinBtn->AddListener([this] { OnJoin(); });
}

void JoinRoomWithId::Open() {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

// Does not close the entry itself, and without a session or an input field the press does nothing.
void JoinRoomWithId::OnJoin() {
  NetworkManager* session = NetworkManager::Instance;
  if (session && inputField) session->JoinRoom(inputField->text());
}

void JoinRoomWithId::OnClose() { gameObject().SetActive(false); }

}  // namespace wr
