/*
 * OnOpen shows the popup and OK hides it; showing it only once is up to the caller.
 */
#include "frontend/coop/CoopPopupAds.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void CoopPopupAds::Start() {
  if (okBtn) okBtn->AddListener([this] { OnOk(); });
}

void CoopPopupAds::OnOpen() {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

void CoopPopupAds::OnOk() { gameObject().SetActive(false); }

}  // namespace wr
