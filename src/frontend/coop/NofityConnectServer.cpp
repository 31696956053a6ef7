/*
 * Shows and hides the connecting notice; its cancel button gives up the connection and closes the
 * co-op panel with it.
 */
#include "frontend/coop/NofityConnectServer.h"

#include "frontend/coop/CoopPanelManager.h"
#include "online/NetworkManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void NofityConnectServer::Start() {
  if (cancelBtn) cancelBtn->AddListener([this] { OnCancel(); });
}

void NofityConnectServer::Show() {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

void NofityConnectServer::Hide() { gameObject().SetActive(false); }

// Hides the notice itself, without waiting for the session's hideConnectingNotice hook, which
// belongs to a login that goes through.
void NofityConnectServer::OnCancel() {
  if (NetworkManager* session = NetworkManager::Instance) session->DisconnectNetwork();
  Hide();
  if (coopPanelManager) coopPanelManager->Close();
}

}  // namespace wr
