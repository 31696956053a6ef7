/*
 * Ensures on Awake that the graphic's object has a RectTransform, because rect() dereferences it
 * without a check.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace wr {

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rect() const { return *GetComponent<RectTransform>(); }

}  // namespace wr
