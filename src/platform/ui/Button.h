#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace wr {

// A pressable widget over the graphic on its object (its hit area). Hover and press tint the
// graphic and squeeze the button; a non-interactable button still blocks pointers but does
// nothing and looks dimmed. Every click first runs the global click hook (the game plays its
// button sound there), then the listeners in the order they were added.
class Button : public Component, public IPointerHandler {
 public:
  using Listener = std::function<void()>;

  bool interactable = true;
  Vec4 normalTint{1, 1, 1, 1};
  Vec4 hoverTint{1.06f, 1.06f, 1.06f, 1};
  Vec4 pressedTint{0.82f, 0.82f, 0.82f, 1};
  Vec4 disabledTint{0.62f, 0.62f, 0.62f, 0.75f};
  float pressedScale = 0.94f;
  float hoverScale = 1.03f;

  void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Runs as if clicked (keyboard shortcuts such as "E" for punch).
  void Click();
  bool isPressed() const { return pressed_; }

  static void SetGlobalClickHook(std::function<void()> hook);

  void OnDisable() override;
  void LateUpdate(float dt) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerEnter() override { hovered_ = true; }
  void OnPointerExit() override { hovered_ = false; }

 protected:
  // Widgets built on a button (toggles) act here instead of through listeners only.
  virtual void OnClicked() {}

 private:
  void ShowState();
  std::vector<Listener> listeners_;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace wr
