#pragma once
#include "platform/core/Component.h"

namespace wr {

class Button;
class Checkbox;
class SettingFeature;

// The settings panel of the home screen and of rounds: music, effects, names above the
// characters, low graphics and the privacy consent form.
class SettingPanel : public Component {
 public:
  Ref<SettingFeature> soundMusic;
  Ref<SettingFeature> soundFx;
  Ref<Checkbox> checkbox;    // names above the characters
  Ref<Checkbox> lowSetting;  // low graphics
  Ref<Button> confirmBtn;
  Ref<Button> closeBtn;
  Ref<Button> quitGame;  // desktop builds only
  Ref<Button> privacyBtn;
  Ref<GameObject> panel;  // what pops when shown; this object when unset

  void Open();
  void Init();
  void OnClickSoundMusic();
  void OnClickSoundFx();
  void OnClickDisplayName();
  void OnClickLowSetting();
  void OnConfirmBtn();
  void OnCloseBtn();
  void OnQuitGame();
  void ManageExistingPrivacySetting();

  void OnSwitchSoundMusic(bool turnOn);
  void OnSwitchSoundFx(bool turnOn);
  void OnSwitchDisplay(bool turnOn);
  void OnSwitchLowSetting(bool turnOn);
  void LowGraphic();
  void ResetGraphic();
  void UpdateNameInMatch(bool turnOn);

 protected:
  void Start() override;

 private:
  void Toast(const char* mess);
};

}  // namespace wr
