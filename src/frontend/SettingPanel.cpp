/*
 * Connects the settings controls to the settings held in the live save. Open shows the panel and
 * calls Init, which pushes the saved values through the OnSwitch methods. A click flips the saved
 * value first and then calls the same OnSwitch method, so the control shows what is stored.
 * Changes apply in memory at once, and only the confirm button writes the save from here.
 */
#include "frontend/SettingPanel.h"

#include "frontend/Checkbox.h"
#include "frontend/GraphicsMode.h"
#include "frontend/NameTags.h"
#include "frontend/SettingFeature.h"
#include "frontend/StageManager.h"
#include "frontend/StageUIManager.h"
#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiMotion.h"
#include "services/StageServices.h"

namespace wr {
namespace {
// Points into the live save rather than at a copy, so a change through it is a change to the save.
// Null when no save is loaded, and callers then do nothing.
SettingDatabase* Settings() {
  SkinData* save = Stage::Save();
  return save ? &save->database.playerInfo.settingDatabase : nullptr;
}

void Bind(const Ref<Button>& b, std::function<void()> fn) {
  if (b) b->AddListener(std::move(fn));
}
}  // namespace

void SettingPanel::Start() {
  // The switch has to be tested before its btn is read; Bind tests the button itself.
  if (soundMusic) Bind(soundMusic->btn, [this] { OnClickSoundMusic(); });
  if (soundFx) Bind(soundFx->btn, [this] { OnClickSoundFx(); });
  if (checkbox) Bind(checkbox->btn, [this] { OnClickDisplayName(); });
  if (lowSetting) Bind(lowSetting->btn, [this] { OnClickLowSetting(); });
  Bind(confirmBtn, [this] { OnConfirmBtn(); });
  Bind(closeBtn, [this] { OnCloseBtn(); });
  Bind(privacyBtn, [this] { ManageExistingPrivacySetting(); });
  Bind(quitGame, [this] { OnQuitGame(); });
}

void SettingPanel::Open() {
  gameObject().SetActive(true);
  UiMotion::Pop(panel ? panel->transform() : transform());
  Init();
}

void SettingPanel::Init() {
  bool desktop = StageManager::Instance && StageManager::Instance->isPCGame;
  // Set before the save is looked up, so the quit button is right even without one.
  if (quitGame) quitGame->gameObject().SetActive(desktop);
  SettingDatabase* s = Settings();
  if (!s) return;
  // The two sound calls only move their switches. The two below also act on the game, so opening
  // the panel applies the name tag and graphics settings again.
  OnSwitchSoundMusic(s->isSoundMusic);
  OnSwitchSoundFx(s->isSoundEffect);
  OnSwitchDisplay(s->isDisplayName);
  OnSwitchLowSetting(s->islowSetting);
}

void SettingPanel::OnSwitchSoundMusic(bool turnOn) {
  if (soundMusic) soundMusic->Show(turnOn);
}

void SettingPanel::OnSwitchSoundFx(bool turnOn) {
  if (soundFx) soundFx->Show(turnOn);
}

void SettingPanel::OnSwitchDisplay(bool turnOn) {
  if (checkbox) checkbox->Show(turnOn);
  UpdateNameInMatch(turnOn);
}

// Applies the graphics mode as well as showing the checkbox, even when the value has not changed.
void SettingPanel::OnSwitchLowSetting(bool turnOn) {
  if (lowSetting) lowSetting->Show(turnOn);
  if (turnOn)
    LowGraphic();
  else
    ResetGraphic();
}

void SettingPanel::OnClickSoundMusic() {
  SettingDatabase* s = Settings();
  if (!s) return;
  s->isSoundMusic = !s->isSoundMusic;
  OnSwitchSoundMusic(s->isSoundMusic);
  // The track keeps running silently, so turning music back on resumes where it is.
  if (AudioManager* audio = Stage::Audio()) {
    // Done here and not in OnSwitchSoundMusic, because Init calls that method too and opening the
    // panel should not touch the track.
    if (s->isSoundMusic)
      audio->SetPlayBGM();
    else
      audio->SetStopBGM();
  }
}

// Unlike the music click, this makes no call to the audio manager; it flips the stored flag and
// moves the switch.
void SettingPanel::OnClickSoundFx() {
  SettingDatabase* s = Settings();
  if (!s) return;
  s->isSoundEffect = !s->isSoundEffect;
  OnSwitchSoundFx(s->isSoundEffect);
}

void SettingPanel::OnClickDisplayName() {
  SettingDatabase* s = Settings();
  if (!s) return;
  s->isDisplayName = !s->isDisplayName;
  OnSwitchDisplay(s->isDisplayName);
}

void SettingPanel::OnClickLowSetting() {
  SettingDatabase* s = Settings();
  if (!s) return;
  s->islowSetting = !s->islowSetting;
  OnSwitchLowSetting(s->islowSetting);
}

// The panel closes even when there is no save to write.
void SettingPanel::OnConfirmBtn() {
  if (SkinData* save = Stage::Save()) save->Save();
  gameObject().SetActive(false);
}

// The changed values stay in memory and reach the file with the next write.
void SettingPanel::OnCloseBtn() { gameObject().SetActive(false); }

void SettingPanel::OnQuitGame() { Application::Quit(); }

void SettingPanel::Toast(const char* mess) {
  if (StageUIManager* home = StageUIManager::Instance) home->CallDialog(mess);
}

void SettingPanel::ManageExistingPrivacySetting() {
  AdsManager* ads = Stage::Ads();
  // Outside a GDPR region the consent form is not requested and the player gets the same message
  // as when it fails.
  if (!ads || !ads->IsGDPRRegion()) {
    Toast("CMP not available!");
    return;
  }
  // The form's answer may come after the panel is gone, so the callback tests a Ref before showing
  // the message.
  Ref<SettingPanel> self = this;
  ads->LoadAndShowCMPFlow([self](bool failed, const std::string&) {
    if (failed && self) self->Toast("CMP not available!");
  });
}

void SettingPanel::LowGraphic() {
  if (SettingDatabase* s = Settings()) GraphicsMode::ApplyLow(*s);
}

void SettingPanel::ResetGraphic() {
  if (SettingDatabase* s = Settings()) GraphicsMode::ApplyNormal(*s);
}

void SettingPanel::UpdateNameInMatch(bool turnOn) { NameTags::ShowAll(turnOn); }

}  // namespace wr
