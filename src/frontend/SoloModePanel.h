#pragma once
#include <functional>

#include "platform/core/Component.h"

namespace wr {

class Button;

// Choice between any open map online and picking a map. The online layer supplies the
// random join and the room flag; without it the All maps button is not shown.
class SoloModePanel : public Component {
 public:
  Ref<Button> allMapsBtn;
  Ref<Button> selectMapBtn;
  Ref<Button> closeBtn;
  std::function<void()> joinRandomRoom;    // isJoinRandomMap := true, random join, waiting panel
  std::function<void()> setRoomNotPublic;  // isPublicRoom := false

  void Open();
  void OnAllMaps();
  void OnSelectMap();
  void OnClose();

 protected:
  void Start() override;
};

}  // namespace wr
