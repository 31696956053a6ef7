#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Button;
class Image;
class SkinPortrait;
class SkinShopController;

// The reveal of a won skin: a burst, the skin popping in, and the choice to wear it now.
class NewSkinManager : public Component {
 public:
  Ref<Image> fill;  // the radial burst
  Ref<SkinPortrait> skin;
  Ref<Button> equipNow;
  Ref<Button> closeBtn;
  int skinId = 0;
  Ref<SkinShopController> shop;

  void ShowNewSkin(int id);
  void OnEquip();
  void OnClose();

 protected:
  void Awake() override;

 private:
  void ShowChoices(bool on);
  void Finish();
};

}  // namespace wr
