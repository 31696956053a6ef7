#pragma once
#include "platform/core/Component.h"

namespace wr {

// Asks the store for its in-app review dialog (once, when the first skin reveal closes).
class IAReview : public Component {
 public:
  void CallRequest();
};

}  // namespace wr
