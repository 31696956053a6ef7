#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace wr {

// The "owned only" filter of the skin and pet shops: its button and tick mark.
struct FilterUnlock {
  Ref<Button> btn;
  Ref<GameObject> checker;
};

}  // namespace wr
