#pragma once
#include "data/PetInfo.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {

class Button;
class Image;
class PetPortrait;
class PetShopManager;
class Text;

// One pet of the pet shop (entry 0 is "no pet"): pressing it shows the pet beside the
// preview and offers to buy or to choose it.
class PetContent : public Component {
 public:
  int id_Pet = 0;
  Ref<PetPortrait> img_Avatar;
  int value_Pet = 0;  // price in coins
  bool isUnlocked = false;
  bool isSellected = false;
  Ref<Button> avatarBtn;  // the entry's own button
  Ref<GameObject> LockObject;
  Ref<GameObject> sellectLabel;
  Ref<Image> banner;
  Ref<Image> bannerGrow;
  Vec4 color_1{1, 0.8f, 0.2f, 1};
  Vec4 color_2{1, 0.95f, 0.6f, 1};
  bool isUnEquipBtn = false;    // the no-pet entry
  Ref<GameObject> valueObject;  // the price badge
  Ref<Text> text_Gold;
  Ref<PetShopManager> shop;

  void Init(const PetAvatar& avatar, int value, int id);
  void OnNotSellectButton();
  void UpdateUnlockSkinState();
  void OnClickAvatar();
  void OnClickUse();
  void OnEquip();
  void UnlockPet();
  void SetSelected(bool selected);

 protected:
  void Awake() override;
};

}  // namespace wr
