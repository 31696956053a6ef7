/*
 * Slides a row of cards so that card i is centred when the content's x is -i * step. Dragging
 * moves the content and selects the nearest card as it goes; release picks a target and hands it
 * to ScrollToIndex. LateUpdate lays the cards out again each time, so cards switched on or off
 * close or open their gaps.
 */
#include "platform/ui/SnapList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace wr {

int SnapList::cardCount() const {
  if (!content) return 0;
  int n = 0;
  for (Transform* c : content->transform().children()) n += c->gameObject().activeSelf() ? 1 : 0;
  return n;
}

float SnapList::ContentX() const { return content ? content->transform().localPosition().x : 0.f; }

void SnapList::SetContentX(float x) {
  Vec3 p = content->transform().localPosition();
  content->transform().SetLocalPosition({x, p.y, p.z});
}

float SnapList::UnitsPerPixel() const {
  auto* rt = GetComponent<RectTransform>();
  Canvas* c = rt ? rt->canvas() : nullptr;
  return c ? 1 / c->scaleFactor() : 1.f;
}

void SnapList::LayoutCards() {
  int i = 0;
  for (Transform* c : content->transform().children()) {
    // Skipped here as in cardCount, so an index means the place among active cards, not among all
    // children.
    if (!c->gameObject().activeSelf()) continue;
    Vec3 p = c->localPosition();
    c->SetLocalPosition({static_cast<float>(i++) * step(), p.y, p.z});
  }
}

void SnapList::Select(int index) {
  if (index == selected_) return;
  // Stored before the listeners run, so they read the new index and selecting it again does
  // nothing.
  selected_ = index;
  auto run = listeners_;
  for (auto& fn : run) fn(index);
}

void SnapList::ScrollToIndex(int index, bool animate) {
  if (!content) return;
  index = std::clamp(index, 0, std::max(cardCount() - 1, 0));
  // A slide still running would keep pulling the content towards its old target.
  snap_.Kill();
  float target = -static_cast<float>(index) * step();
  if (animate)
    snap_ = Tweens::LocalMoveX(content->transform(), target, snapDuration).SetEase(Ease::OutCubic);
  else
    SetContentX(target);
  // The selection changes at once, not when the slide arrives.
  Select(index);
}

void SnapList::OnBeginDrag(const PointerEvent&) {
  snap_.Kill();
  dragging_ = true;
  dragStartIndex_ = selected_;
  velocity_ = 0;
}

void SnapList::OnDrag(const PointerEvent& e) {
  if (!content) return;
  float dx = e.delta.x * UnitsPerPixel();
  SetContentX(ContentX() + dx);
  float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
  velocity_ = Lerp(velocity_, dx / dt, 0.5f);
  // With a step of 560, a content x of -900 is 1.6 steps along and selects card 2.
  int nearest = static_cast<int>(std::lround(-ContentX() / step()));
  Select(std::clamp(nearest, 0, std::max(cardCount() - 1, 0)));
}

void SnapList::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  int target = static_cast<int>(std::lround(-ContentX() / step()));
  // A flick that did not reach the next card still moves on by one.
  if (target == dragStartIndex_ && std::abs(velocity_) > flickSpeed) target += velocity_ < 0 ? 1 : -1;
  ScrollToIndex(target, true);
}

void SnapList::LateUpdate(float) {
  if (content) LayoutCards();
}

}  // namespace wr
