#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Button;
class Canvas;
class QuestManager;
class SkinShopController;

// The home screen's button that opens the skin shop (and, in the first run, the one the hand
// points at after the first round).
class SkinButton : public Component {
 public:
  Ref<Button> btn;
  Ref<GameObject> tutorialHand;
  Ref<Canvas> canvas;
  Ref<SkinShopController> shop;
  Ref<QuestManager> questManager;

  void OnClick();
  void OnShowHand();
  void OnDisableHand();

 protected:
  void Awake() override;
};

}  // namespace wr
