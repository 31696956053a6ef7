/*
 * Shows the update prompt and wires its two buttons: one opens the store page and leaves the
 * prompt up, the other hides it.
 */
#include "frontend/PopupVersion.h"

#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void PopupVersion::Start() {
  if (updateBtn) updateBtn->AddListener([this] { OnUpdate(); });
  if (remindLaterBtn) remindLaterBtn->AddListener([this] { OnRemindLater(); });
}

void PopupVersion::OnOpen() {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

void PopupVersion::OnUpdate() { Application::OpenURL(storeUrl); }

void PopupVersion::OnRemindLater() { gameObject().SetActive(false); }

}  // namespace wr
