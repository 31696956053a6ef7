/*
 * Passes presses on only while the button is interactable, but releases in any case, so a hold can
 * end after the buttons were locked.
 */
#include "minigames/ClawMachine/MoveButton.h"

namespace wr::ClawMachine {

void MoveButton::OnPointerDown(const PointerEvent& e) {
  Button::OnPointerDown(e);
  if (interactable && onPress) onPress();
}

void MoveButton::OnPointerUp(const PointerEvent& e) {
  Button::OnPointerUp(e);
  if (onRelease) onRelease();
}

}  // namespace wr::ClawMachine
