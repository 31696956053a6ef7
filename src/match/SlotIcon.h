#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Button;
class ChatIconButton;

// One icon of the chat picker's list: pressing it shows that icon.
class SlotIcon : public Component {
 public:
  int id = 0;  // numbered by the picker
  Ref<Button> btn;
  Ref<ChatIconButton> picker;

  void Awake() override;
};

}  // namespace wr
