#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class RectTransform;

// A tick box (names, low graphics): the tick pops in when on and shrinks away when off.
class Checkbox : public Component {
 public:
  Ref<Button> btn;
  Ref<RectTransform> checker;

  void Show(bool turnOn);
  bool isOn() const { return on_; }

 private:
  bool on_ = false;
};

}  // namespace wr
