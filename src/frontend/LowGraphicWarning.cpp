/*
 * Slows the game while the player decides about low graphics. Both answers restore full speed and
 * hide the popup; turning the mode off also clears the saved flag, applies normal quality and
 * saves.
 */
#include "frontend/LowGraphicWarning.h"

#include "frontend/GraphicsMode.h"
#include "frontend/SettingPanel.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"
#include "services/StageServices.h"

namespace wr {

void LowGraphicWarning::Start() {
  if (turnOn) turnOn->AddListener([this] { TurnOn(); });
  if (turnOff) turnOff->AddListener([this] { TurnOff(); });
}

void LowGraphicWarning::OnOpen() {
  gameObject().SetActive(true);
  // Unscaled time keeps the pop at its usual pace; scaled, it would run at a fifth of it.
  UiMotion::Pop(transform()).SetUnscaledTime();
  Time::SetTimeScale(kSlowTimeScale);
}

void LowGraphicWarning::TurnOn() {
  Time::SetTimeScale(1);
  gameObject().SetActive(false);
}

void LowGraphicWarning::TurnOff() {
  Time::SetTimeScale(1);
  if (SkinData* save = Stage::Save()) {
    SettingDatabase& settings = save->database.playerInfo.settingDatabase;
    settings.islowSetting = false;
    // With a panel set the change goes through it; without one the switches are set directly.
    if (settingPanel)
      settingPanel->OnSwitchLowSetting(false);
    else
      GraphicsMode::ApplyNormal(settings);
    save->Save();
  }
  gameObject().SetActive(false);
}

}  // namespace wr
