/*
 * Shows the player's name and opens the rename panel. NamePanel calls Init again after a rename,
 * so Init must stay repeatable and add no listeners.
 */
#include "frontend/PlayerUIInfo.h"

#include "frontend/NamePanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void PlayerUIInfo::Start() {
  if (editNameBtn) editNameBtn->AddListener([this] { OnEditNameClick(); });
}

void PlayerUIInfo::Init(const std::string& name) {
  UiMotion::PopWith(transform(), 0.1f, 0.1f);
  if (namePlayer) namePlayer->text = name;
}

void PlayerUIInfo::OnEditNameClick() {
  if (namePanel) namePanel->Open();
}

}  // namespace wr
