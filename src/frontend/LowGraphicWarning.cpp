#include "frontend/LowGraphicWarning.h"

#include "frontend/SettingPanel.h"
#include "frontend/StageServices.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"

namespace wr {

void LowGraphicWarning::Start() {
  if (turnOn) turnOn->AddListener([this] { TurnOn(); });
  if (turnOff) turnOff->AddListener([this] { TurnOff(); });
}

void LowGraphicWarning::OnOpen() {
  gameObject().SetActive(true);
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
    save->database.playerInfo.settingDatabase.islowSetting = false;
    if (settingPanel) settingPanel->OnSwitchLowSetting(false);
    save->Save();
  }
  gameObject().SetActive(false);
}

}  // namespace wr
