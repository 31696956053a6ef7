#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {

class Button;
class QuestManager;
class Text;

// The home screen's quest button; its badge counts the rewards waiting to be claimed.
class QuestButton : public Component {
 public:
  Ref<Button> btn;
  Ref<GameObject> warningDotObject;
  Ref<Text> text_warning;
  Ref<QuestManager> questManager;

  void Init(int value);
  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace wr
