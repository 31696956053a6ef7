#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Button;
class SlotIcon;

// The chat icon picker of the match HUD: a button that opens and closes the list of icons,
// and the icons, which show over this peer's own player. Shown in online rounds.
class ChatIconButton : public Component {
 public:
  Ref<GameObject> slider;  // the icon list
  Ref<Button> chatIcon;    // opens and closes it
  std::vector<Ref<SlotIcon>> slotIcons;

  void Start() override;
  void OpenIconList();
  void ShowIconChat(int id);
};

}  // namespace wr
