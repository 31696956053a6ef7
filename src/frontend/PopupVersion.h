#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

class Button;

// The update prompt shown at launch when the store has a newer version than this build.
class PopupVersion : public Component {
 public:
  Ref<Button> updateBtn;
  Ref<Button> remindLaterBtn;
  std::string storeUrl;  // the game's store page, authored with the content

  void OnOpen();
  void OnUpdate();
  void OnRemindLater();

 protected:
  void Start() override;
};

}  // namespace wr
