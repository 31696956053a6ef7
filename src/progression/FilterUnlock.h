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

// Once the filter changes what a shop's list holds, the list starts again at its top, so the
// cards it now shows are in view at once, wherever it was scrolled. `entry` is any card in it.
void ScrollShopListToTop(const GameObject* entry);

}  // namespace wr
