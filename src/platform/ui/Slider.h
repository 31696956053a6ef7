#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace wr {

// A progress bar: `fillRect` stretches from the left edge to the value's share of the range.
class Slider : public Component {
 public:
  Ref<RectTransform> fillRect;
  float minValue = 0;
  float maxValue = 1;

  float value() const { return value_; }
  void SetValue(float v);
  float normalizedValue() const;
  void Start() override { SetValue(value_); }

 private:
  float value_ = 0;
};

}  // namespace wr
