#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class SettingPanel;

// Tells a player on a slow device that low graphics were switched on; the game runs at a
// fifth of its speed until they keep or restore the mode.
class LowGraphicWarning : public Component {
 public:
  Ref<Button> turnOn;   // keep low graphics
  Ref<Button> turnOff;  // restore
  Ref<SettingPanel> settingPanel;

  void OnOpen();
  void TurnOn();
  void TurnOff();

  static constexpr float kSlowTimeScale = 0.2f;

 protected:
  void Start() override;
};

}  // namespace wr
