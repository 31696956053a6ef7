/*
 * Follows the reported reachability each frame: only Unreachable shows the popup, and the first
 * Reachable hides it and ends the polling.
 */
#include "frontend/coop/CheckInternet.h"

#include "frontend/coop/ServiceReachability.h"
#include "platform/core/GameObject.h"

namespace wr {

void CheckInternet::Update(float) {
  if (isConnect || !reachability || !connectPopup) return;
  Reachability now = reachability->reachability();
  isConnect = now == Reachability::Reachable;
  connectPopup->SetActive(now == Reachability::Unreachable);
}

}  // namespace wr
