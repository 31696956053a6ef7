/*
 * Turns a pointer position into a stick vector: the offset from the rect's centre over its
 * half-size, capped at length 1.
 */
#include "platform/ui/Joystick.h"

#include "platform/core/GameObject.h"

namespace wr {

void Joystick::Pull(Vec2 screen) {
  auto* rt = GetComponent<RectTransform>();
  Rect2D r = rt->localRect();
  Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  Vec2 radius{r.w / 2, r.h / 2};
  Vec2 v = (rt->ScreenToLocal(screen) - centre) / radius;
  float len = glm::length(v);
  if (len > 1) v /= len;
  // The dead zone silences only the reported input; the handle still follows the pointer.
  input_ = len < deadZone ? Vec2{0, 0} : v;
  if (handle) handle->SetAnchoredPosition(v * radius * handleRange);
}

void Joystick::Release() {
  input_ = {0, 0};
  if (handle) handle->SetAnchoredPosition({0, 0});
}

}  // namespace wr
