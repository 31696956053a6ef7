#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace wr {

// A vertical list (rankings, quests): `content` hangs from the top of the list's rect and is
// dragged or wheeled up and down within its height, gliding on after a drag. Scroll position 0
// shows the top; game code may also tween the content's local y directly.
class ScrollList : public Component, public IPointerHandler {
 public:
  Ref<RectTransform> content;
  float deceleration = 0.135f;  // velocity kept per second of glide
  float wheelStep = 120;        // reference units per wheel notch

  float scrollPosition();
  float maxScroll();
  void SetScrollPosition(float y);

  bool wantsPress() const override { return false; }
  bool wantsDrag() const override { return true; }
  bool wantsScroll() const override { return true; }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnScroll(float amount) override;
  void LateUpdate(float dt) override;

 private:
  float UnitsPerPixel();
  float velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace wr
