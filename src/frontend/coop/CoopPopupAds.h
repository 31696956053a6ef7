#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;

// The one-time popup that tells a player who finished the tutorial about online play.
class CoopPopupAds : public Component {
 public:
  Ref<Button> okBtn;

  void OnOpen();
  void OnOk();

 protected:
  void Start() override;
};

}  // namespace wr
