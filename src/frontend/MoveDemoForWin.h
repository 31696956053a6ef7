#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;

// The one-time hint of desktop builds on playing with mouse and keyboard.
class MoveDemoForWin : public Component {
 public:
  Ref<Button> closeBtn;

 protected:
  void Start() override;

 private:
  void Close();
};

}  // namespace wr
