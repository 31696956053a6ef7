#include "frontend/IAReview.h"

#include "platform/core/Log.h"
#include "platform/services/PlatformPermissions.h"

namespace wr {

// A store that refuses a review flow ends the request without a word to the player.
void IAReview::CallRequest() {
  Log::Info("ShowReview");
  if (PlatformPermissions::RequestReviewFlow()) PlatformPermissions::LaunchReviewFlow();
}

}  // namespace wr
