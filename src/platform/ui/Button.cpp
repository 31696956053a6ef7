/*
 * Turns pointer events into clicks and shows the button's state on its object. The pointer
 * handlers only set flags or call Click; LateUpdate then derives tint and scale from the flags, so
 * a change of `interactable` shows without a notification.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace wr {
namespace {
std::function<void()>& GlobalHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void Button::SetGlobalClickHook(std::function<void()> hook) { GlobalHook() = std::move(hook); }

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  if (GlobalHook()) GlobalHook()();
  OnClicked();
  // A listener may destroy this button or add listeners: run a copy.
  auto run = listeners_;
  for (auto& fn : run) fn();
}

void Button::OnPointerDown(const PointerEvent&) { pressed_ = true; }
void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }
void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnDisable() {
  pressed_ = hovered_ = false;
  // The flags must be cleared first, or the pressed or hover look would be applied again here.
  ShowState();
}

void Button::LateUpdate(float) { ShowState(); }

void Button::ShowState() {
  // Disabled wins over pressed, and pressed over hovered: a button both pressed and hovered gets
  // pressedTint and pressedScale.
  Vec4 tint = !interactable ? disabledTint : pressed_ ? pressedTint : hovered_ ? hoverTint : normalTint;
  float scale = !interactable ? 1.f : pressed_ ? pressedScale : hovered_ ? hoverScale : 1.f;
  if (auto* g = GetComponent<Graphic>()) g->tint = tint;
  if (auto* r = GetComponent<RectTransform>()) r->visualScale = scale;
}

}  // namespace wr
