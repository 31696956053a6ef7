#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {

class Button;
class Image;
class SkinPortrait;
class SkinShopController;

// One skin of the shop: pressing it previews the skin on the home model; its use button
// (shown for an owned skin that is not worn) makes it the worn skin.
class SkinShopContent : public Component {
 public:
  int skinId = 0;
  Ref<SkinPortrait> skinAvatar;
  Ref<GameObject> selectedLabel;
  Ref<GameObject> lockObject;
  Ref<GameObject> useBtn;
  Ref<Button> avatarBtn;  // the entry's own button
  bool isSellected = false;
  bool isUnlocked = false;
  Ref<Image> banner;
  Ref<Image> bannerGrow;
  Vec4 color_1{1, 0.8f, 0.2f, 1};  // the banner of an owned skin
  Vec4 color_2{1, 0.95f, 0.6f, 1};
  Ref<SkinShopController> shop;

  void OnClickAvatar();
  void OnClickUse();
  void OnEquip();
  // Saves the skin as owned and shows it so, even under the owned-only filter.
  void UnlockSkin();
  void SetSelected(bool selected);
  void ShowUnlockedLook();

 protected:
  void Awake() override;

 private:
  void Shake();
};

}  // namespace wr
