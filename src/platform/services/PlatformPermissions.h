#pragma once

namespace wr {

// Operating-system permission and store dialogs. The desktop has neither; it logs the request
// so a developer sees the moment a phone would ask.
class PlatformPermissions {
 public:
  static void RequestTracking();
  // The store's in-app review flow; returns false when the store refuses to give one.
  static bool RequestReviewFlow();
  static void LaunchReviewFlow();
};

}  // namespace wr
