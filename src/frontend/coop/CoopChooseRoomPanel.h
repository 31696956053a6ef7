#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class JoinRoomWithId;

// Play with friends: make a private room or join one by its code.
class CoopChooseRoomPanel : public Component {
 public:
  Ref<Button> createRoomBtn;
  Ref<Button> joinRoombtn;
  Ref<Button> closebtn;
  Ref<JoinRoomWithId> roomId;

  void Open();
  void OnCreateRoom();
  void OnJoinRoom();
  void OnClose();

 protected:
  void Start() override;
};

}  // namespace wr
