#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace wr {

// A fixed on-screen stick: a press inside its rect (a circle graphic) pulls the handle toward
// the pointer; Horizontal and Vertical report the pull in -1..1 (up is positive) until release.
class Joystick : public Component, public IPointerHandler {
 public:
  Ref<RectTransform> handle;
  float handleRange = 1;  // of the radius the handle may travel
  float deadZone = 0;     // pulls shorter than this (0..1) count as none

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vec2 Direction() const { return input_; }

  bool wantsDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override { Pull(e.position); }
  void OnPointerMove(const PointerEvent& e) override { Pull(e.position); }
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnDisable() override { Release(); }

 private:
  void Pull(Vec2 screen);
  void Release();
  Vec2 input_{0, 0};
};

}  // namespace wr
