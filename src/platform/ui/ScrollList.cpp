/*
 * Scrolls the content by its anchored y. Drag, wheel and glide all go through SetScrollPosition,
 * which clamps to 0..maxScroll. Dragging also builds a smoothed velocity in reference units per
 * second, which LateUpdate spends once the drag has ended.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace wr {

float ScrollList::UnitsPerPixel() {
  Canvas* c = GetComponent<RectTransform>()->canvas();
  return c ? 1 / c->scaleFactor() : 1.f;
}

float ScrollList::scrollPosition() { return content ? content->anchoredPosition().y : 0.f; }

float ScrollList::maxScroll() {
  if (!content) return 0;
  // Content 1000 tall in a list 600 tall scrolls by 400; shorter content gives 0 and stays at the
  // top.
  return std::max(0.f, content->size().y - GetComponent<RectTransform>()->size().y);
}

void ScrollList::SetScrollPosition(float y) {
  if (!content) return;
  content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(y, 0.f, maxScroll())});
}

void ScrollList::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollList::OnDrag(const PointerEvent& e) {
  // Screen y grows downwards; dragging up shows what lies further down the list.
  float dy = -e.delta.y * UnitsPerPixel();
  SetScrollPosition(scrollPosition() + dy);
  // The floor avoids dividing by a zero frame time.
  float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
  velocity_ = Lerp(velocity_, dy / dt, 0.5f);
}

void ScrollList::OnScroll(float amount) {
  velocity_ = 0;
  SetScrollPosition(scrollPosition() - amount * wheelStep);
}

void ScrollList::LateUpdate(float) {
  if (dragging_ || std::abs(velocity_) < 1) return;
  float dt = Time::unscaledDeltaTime();
  SetScrollPosition(scrollPosition() + velocity_ * dt);
  // The power makes the decay independent of frame rate: at 0.135, half a second leaves about 0.37
  // of the speed.
  velocity_ *= std::pow(deceleration, dt);
  float y = scrollPosition();
  if (y <= 0 || y >= maxScroll()) velocity_ = 0;
}

}  // namespace wr
