#pragma once
#include <functional>

#include "platform/ui/Button.h"

namespace wr::ClawMachine {

// A button that acts while it is held: one call when pressed, one when let go.
class MoveButton : public Button {
 public:
  std::function<void()> onPress;
  std::function<void()> onRelease;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace wr::ClawMachine
