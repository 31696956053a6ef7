#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class Image;
class MapContent;
class SelectMapManager;

// Offers the first still-locked map from the third on for a rewarded ad (tutorial step 10).
class UnlockMapPopup : public Component {
 public:
  Ref<SelectMapManager> selectMapManager;  // found among the parents when not set
  Ref<Button> closebtn;
  Ref<Button> unlockBtn;
  Ref<Image> mapImage;
  Ref<MapContent> mapContent;  // the card on offer

  void Init();
  void OnUnlock();
  void OnClose();

 protected:
  void Start() override;

 private:
  bool bound_ = false;
};

}  // namespace wr
