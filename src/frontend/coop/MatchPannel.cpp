/*
 * Shows the waiting text of a public match, and on cancel takes the player back through the
 * screens that led to it.
 */
#include "frontend/coop/MatchPannel.h"

#include "frontend/SelectMapManager.h"
#include "frontend/SoloModePanel.h"
#include "frontend/StageUIManager.h"
#include "online/NetworkManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void MatchPannel::Start() {
  if (cancelBtn) cancelBtn->AddListener([this] { OnCancel(); });
}

void MatchPannel::OnOpen(const std::string& text) {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
  OnUpdateMess(text);
}

void MatchPannel::OnUpdateMess(const std::string& text) {
  if (mess) mess->text = text;
}

// The map selection and the solo panel are closed too, since the search may have started from
// either. The session reconnects instead of disconnecting, because the co-op panel is still open.
void MatchPannel::OnCancel() {
  gameObject().SetActive(false);
  if (StageUIManager* home = StageUIManager::Instance) {
    if (home->selectMapManager && home->selectMapManager->isOpen()) home->selectMapManager->Close();
    if (home->soloModePanel) home->soloModePanel->OnClose();
  }
  if (NetworkManager* session = NetworkManager::Instance) session->ReconnectNetwork();
}

}  // namespace wr
