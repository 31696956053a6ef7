/*
 * Clamps a value to its range and shows its share through the fill's right anchor: 3 in 2..6 gives
 * 0.25.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace wr {

float Slider::normalizedValue() const {
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.f;
}

void Slider::SetValue(float v) {
  // std::clamp needs ordered bounds, hence the inner max.
  value_ = std::clamp(v, minValue, std::max(minValue, maxValue));
  if (!fillRect) return;
  fillRect->SetAnchors({0, 0}, {normalizedValue(), 1});
  fillRect->SetSizeDelta({0, 0});
  fillRect->SetAnchoredPosition({0, 0});
}

}  // namespace wr
