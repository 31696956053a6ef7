#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/net/RoomClient.h"

namespace wr {

class Button;
class RectTransform;
class RoomPlayerContent;
class Text;

// The room screen of a private room: its code, one row per peer with the host marked, and
// the host's start button, usable once somebody has joined the host.
class RoomManager : public Component {
 public:
  Ref<Text> nameRoom;
  Ref<Button> startBtn;
  Ref<Button> closeBtn;
  std::string playerRowTemplate;  // template name of a row
  Ref<RectTransform> playerTransform;
  std::map<std::int32_t, Ref<RoomPlayerContent>> playerContentList;
  float rowSpacing = 130;

  void Init();
  void OnPlayerJoin(const RoomPeer& player);
  void OnPlayerLeft(const RoomPeer& player);
  // The service names the new host after the old one's departure: its row gets the medal.
  void OnHostChanged();
  void OnStartGame();
  void OnClose();
  void AddPlayerContent(const RoomPeer& player);
  RoomPlayerContent* DetectPlayerContent(std::int32_t actorNumber) const;
  void ClearAllPlayerContent();
  bool isOpen() const;
  bool isStartUsable() const;

 protected:
  void Start() override;

 private:
  void LayOutRows();
  void SetStartUsable(bool usable);
};

}  // namespace wr
