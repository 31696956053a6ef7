/*
 * Sets the text before the popup is activated, so an earlier message does not show first.
 */
#include "frontend/coop/CoopMessPopup.h"

#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void CoopMessPopup::OnOpen(const std::string& text) {
  if (mess) mess->text = text;
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

}  // namespace wr
