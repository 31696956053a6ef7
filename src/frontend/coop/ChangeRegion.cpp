/*
 * Init opens the picker with the session's current region already chosen, and OnConfirm turns the
 * dropdown's index into a region code for the session.
 */
#include "frontend/coop/ChangeRegion.h"

#include <string>

#include "frontend/coop/CoopPanelManager.h"
#include "frontend/coop/Dropdown.h"
#include "frontend/coop/NofityConnectServer.h"
#include "frontend/coop/RoomManager.h"
#include "online/NetworkManager.h"
#include "online/Regions.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void ChangeRegion::Start() {
  if (confirmBtn) confirmBtn->AddListener([this] { OnConfirm(); });
}

void ChangeRegion::Init() {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
  NetworkManager* session = NetworkManager::Instance;
  if (dropdown) dropdown->SetValue(RegionIndex(session ? session->CurrentRegion() : ""));
}

void ChangeRegion::OnConfirm() {
  int index = dropdown ? dropdown->value() : 0;
  // The index picks the code directly, so the dropdown's options must match kRegionCodes in number
  // and order.
  std::string code(kRegionCodes[static_cast<std::size_t>(index)]);
  CoopPanelManager* coop = coopPanelManager.get();
  if (coop && coop->nofityConnectServer) coop->nofityConnectServer->Show();
  gameObject().SetActive(false);
  // Closing the room makes the session reconnect, so it comes first and the region change is the
  // last request.
  if (coop && coop->roomManager && coop->roomManager->isOpen()) coop->roomManager->OnClose();
  if (NetworkManager* session = NetworkManager::Instance) session->ChangeRegion(code);
}

}  // namespace wr
