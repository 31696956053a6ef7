#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class RectTransform;

// A two-knob switch (music, effects): the knob of the new state slides in, the other hides.
class SettingFeature : public Component {
 public:
  Ref<Button> btn;
  Ref<RectTransform> onOb;
  Ref<RectTransform> offOb;

  void Show(bool turnOn);
  bool isOn() const { return on_; }

 private:
  bool on_ = false;
};

}  // namespace wr
