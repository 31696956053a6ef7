#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class GameObject;
class SkinPortrait;
class Text;

// One row of the room screen: a peer's name, the skin it wears and, for the host, a medal.
class RoomPlayerContent : public Component {
 public:
  Ref<Text> namePlayer;
  Ref<GameObject> masterMedal;
  bool isMaster = false;
  Ref<SkinPortrait> avatar;
  Ref<GameObject> localTag;  // marks this player's own row

  void MarkLocal();

  void InitNamePlayer(const std::string& name);
  // A skin number outside the catalogue (another peer's property) shows the first skin.
  void ChangeAvatar(std::int32_t idSprite);
  void SetMaster();
};

}  // namespace wr
