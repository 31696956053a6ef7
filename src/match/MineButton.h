#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Button;
class Image;
class IGemCarrier;

// The mine button (key "F"): swings the local player's pickaxe when the carrier is free. A
// veil covers it while a swing is under way or the load is full and must go home first.
class MineButton : public Component {
 public:
  Ref<Button> button;
  Ref<Image> fillCountDown;
  bool isInitCompete = false;

  void Init();
  void Update(float dt) override;
  void OnClick();

 private:
  static IGemCarrier* Carrier();
};

}  // namespace wr
