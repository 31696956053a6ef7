/*
 * Answers each request at once with a log line or, for the review flow, a plain yes, and opens no
 * dialog.
 */
#include "platform/services/PlatformPermissions.h"

#include "platform/core/Log.h"

namespace wr {

void PlatformPermissions::RequestTracking() { Log::Info("tracking permission: not needed on this system"); }

bool PlatformPermissions::RequestReviewFlow() { return true; }

void PlatformPermissions::LaunchReviewFlow() {
  Log::Info("store review dialog: not available on this system");
}

}  // namespace wr
