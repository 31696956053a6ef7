/*
 * Turns pointer travel into rotation: a press records the pointer, and while it is held Update
 * adds each frame's sideways movement to the angle of the view in front. Character and pet have
 * separate angles, so each keeps its own turn when the shop changes.
 */
#include "frontend/FieldRotateView.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace wr {
namespace {
Vec2 PointerPosition(int id) {
  for (const Touch& t : Input::touches())
    if (t.fingerId == id) return t.position;
  // No touch has this id when the mouse is dragging.
  return Input::mousePosition();
}

void TurnTowards(Transform& view, float angle, float t) {
  Quat target = Euler({0, -angle, 0});
  // Clamped so the turn cannot overshoot. Update passes dt * 200, which reaches 1 at 0.005 s, so
  // at 60 frames a second the view goes straight to its target.
  view.SetLocalRotation(glm::slerp(view.localRotation(), target, std::clamp(t, 0.f, 1.f)));
}
}  // namespace

void FieldRotateView::OnPointerDown(const PointerEvent& e) {
  Pressed = true;
  PointerId = e.pointerId;
  PointerOld = e.position;
}

void FieldRotateView::OnPointerUp(const PointerEvent&) { Pressed = false; }

void FieldRotateView::Update(float dt) {
  if (!Pressed) {
    TouchDist = {0, 0};
    return;
  }
  Vec2 now = PointerPosition(PointerId);
  TouchDist = now - PointerOld;
  PointerOld = now;
  bool pet = isPetShopOpen && isPetShopOpen();
  float& angle = pet ? cameraAngleY_Pet : cameraAngleY_Char;
  // At the default speed of 0.2, a drag of 100 to the right adds 20.
  angle += TouchDist.x * moveScreenSpeed;
  if (GameObject* view = (pet ? petView : characterView).get())
    TurnTowards(view->transform(), angle, dt * 200);
}

}  // namespace wr
