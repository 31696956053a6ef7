/*
 * Stores the switch state, refreshes the checkmark on each set and tells listeners about real
 * changes.
 */
#include "platform/ui/Toggle.h"

namespace wr {

void Toggle::SetIsOn(bool on, bool notify) {
  bool changed = on != isOn_;
  isOn_ = on;
  ShowCheckmark();
  if (!changed || !notify) return;
  // Iterates over a copy, so a listener may add another without invalidating the loop.
  auto run = valueListeners_;
  for (auto& fn : run) fn(on);
}

void Toggle::ShowCheckmark() {
  if (checkmark) checkmark->SetActive(isOn_);
}

}  // namespace wr
