#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Player;

// The chat bubble over a participant's head: one of the icons shows for a few seconds in
// place of the name tag, turned to the camera.
class ChatIcon : public Component {
 public:
  static constexpr float kShowSeconds = 3;

  Ref<GameObject> holder;  // the bubble; hidden while no icon shows
  std::vector<Ref<GameObject>> iconList;
  Ref<Player> player;
  bool isActive = false;
  int idIcon = 0;

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;
  void ShowIconDelay(int id);
  void HineIcon();

 private:
  void ShowNameLabel(bool on);
};

}  // namespace wr
