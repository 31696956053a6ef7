#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wr {

// The pet shop's buy button, its price label and the effect that shows the coins spent.
struct PetShopUnlockButton {
  Ref<Button> btn_Unlock;
  Ref<Text> text_UnlockCoin;
  Ref<GameObject> minusFx;
  Ref<Text> text_minusFxCoin;
};

}  // namespace wr
