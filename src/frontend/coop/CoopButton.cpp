/*
 * A press of the button goes to CoopPanelManager::OnOpen, which shows the panel and starts the
 * login.
 */
#include "frontend/coop/CoopButton.h"

#include "frontend/coop/CoopPanelManager.h"
#include "platform/ui/Button.h"

namespace wr {

void CoopButton::Start() {
  if (btn) btn->AddListener([this] { OnClick(); });
}

void CoopButton::OnClick() {
  if (coopPanelManager) coopPanelManager->OnOpen();
}

}  // namespace wr
