#pragma once
#include "platform/core/Math.h"

namespace wr {

// One pointer's event: the mouse is pointer -1, touches use their finger id. Positions are
// screen pixels, origin top-left.
struct PointerEvent {
  int pointerId = -1;
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};  // since the last event of this pointer
};

// Implemented by components that take pointer input (buttons, lists, the camera drag area).
// The event system sends each event to the nearest handler at or above the top-most graphic
// under the pointer that wants it. A drag started on a handler that does not drag (a button in
// a list) moves to the nearest one that does, and the press is then released without a click.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual bool wantsPress() const { return true; }
  virtual bool wantsDrag() const { return false; }
  virtual bool wantsScroll() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  // Every move of the pointer holding this handler's press.
  virtual void OnPointerMove(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnScroll(float /*amount*/) {}
};

}  // namespace wr
