/*
 * Finds the scroll list above a card and rewinds it; a null card or one outside a list changes
 * nothing.
 */
#include "progression/FilterUnlock.h"

#include "platform/ui/ScrollList.h"

namespace wr {

void ScrollShopListToTop(const GameObject* entry) {
  if (ScrollList* list = entry ? entry->GetComponentInParent<ScrollList>() : nullptr)
    list->SetScrollPosition(0);
}

}  // namespace wr
