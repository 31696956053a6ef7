#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wr {

// The skin shop's random-unlock button: the ad icon shows when the player has no gem, the gem
// price otherwise; the label says so when every skin is already owned.
struct UnlockButton {
  Ref<Button> btn;
  Ref<GameObject> imgAds;
  Ref<GameObject> imgTicket;
  Ref<Text> label;
};

}  // namespace wr
