#pragma once
#include "platform/core/Component.h"

namespace wr {

// Asks the operating system for permission to track the user; systems without such a
// permission (the desktop) have nothing to ask.
class AttPermissionRequest : public Component {
 public:
  void StartGetPermissionTracking();
  bool asked() const { return asked_; }

 private:
  bool asked_ = false;
};

}  // namespace wr
