#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class InputField;

// The room-code entry. The code goes to the service as typed; a wrong one is answered with
// "Room not found!" and the entry stays open for another try.
class JoinRoomWithId : public Component {
 public:
  Ref<Button> closeBtn;
  Ref<Button> joinBtn;
  Ref<InputField> inputField;

  void Open();
  void OnJoin();
  void OnClose();

 protected:
  void Start() override;
};

}  // namespace wr
