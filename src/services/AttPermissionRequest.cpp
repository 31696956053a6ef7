/*
 * Records that tracking permission was asked for, then passes the request on.
 */
#include "services/AttPermissionRequest.h"

#include "platform/services/PlatformPermissions.h"

namespace wr {

void AttPermissionRequest::StartGetPermissionTracking() {
  asked_ = true;
  PlatformPermissions::RequestTracking();
}

}  // namespace wr
