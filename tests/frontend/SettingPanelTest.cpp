/*
 * Opens the settings panel from the home screen and presses its real buttons, then looks at what
 * each one reaches: the music source, the quality settings, the toast, the quit request and the
 * save. The live settings and the saved file are compared separately, because a switch changes the
 * live data at once while the file changes only on a write.
 */
#include <gtest/gtest.h>

#include "frontend/Checkbox.h"
#include "frontend/DialogManager.h"
#include "frontend/SettingFeature.h"
#include "frontend/SettingPanel.h"
#include "frontend/StageManager.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AudioManager.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

class SettingPanelTest : public HomeTest {
 protected:
  void OpenSettings() {
    WriteSave(13);
    StartHome();
    ASSERT_TRUE(Click("SettingButton"));
    Frames(15);
    ASSERT_TRUE(panel().gameObject().activeSelf());
  }
  SettingPanel& panel() { return *home().settingPanel; }
  // A reference into the live save, so a caller that keeps it sees later presses without asking
  // again.
  const SettingDatabase& live() { return save().database.playerInfo.settingDatabase; }
  void Press(const Ref<Button>& b) {
    ASSERT_TRUE(b);
    ASSERT_TRUE(UiTest::Click(&b->gameObject()));
    Frames(10);
  }
};

TEST_F(SettingPanelTest, MusicOffFadesTheTrackButKeepsIt) {
  OpenSettings();
  AudioSource& bgm = *StageManager::Instance->audioManager->bgmSource;
  ASSERT_TRUE(bgm.isPlaying());
  // Kept to show that switching music off only lowers the volume: the source goes on playing the
  // same clip, and switching it on again brings the volume back.
  auto track = bgm.clip;
  Press(panel().soundMusic->btn);
  Seconds(1.5f);
  EXPECT_FALSE(live().isSoundMusic);
  EXPECT_FALSE(panel().soundMusic->isOn());
  EXPECT_TRUE(bgm.isPlaying());
  EXPECT_EQ(bgm.clip, track);
  EXPECT_NEAR(bgm.volume(), 0, 1e-3);
  Press(panel().soundMusic->btn);
  Seconds(1.5f);
  EXPECT_NEAR(bgm.volume(), 0.5f, 1e-3) << "back to the home track's volume";
}

TEST_F(SettingPanelTest, ConfirmWritesTheSettingsAndCloseKeepsThemForTheNextWrite) {
  OpenSettings();
  // Both switches change the live data only. Close leaves the file as it was, and the next write,
  // here for money, saves the whole tree with the two changes in it.
  Press(panel().soundFx->btn);
  Press(panel().checkbox->btn);
  Press(panel().closeBtn);
  EXPECT_FALSE(panel().gameObject().activeSelf());
  EXPECT_TRUE(SavedTree().playerInfo.settingDatabase.isSoundEffect) << "Close writes nothing";
  save().AddMoney(1, false);  // any later write carries them
  EXPECT_FALSE(SavedTree().playerInfo.settingDatabase.isSoundEffect);
  EXPECT_FALSE(SavedTree().playerInfo.settingDatabase.isDisplayName);

  ASSERT_TRUE(Click("SettingButton"));
  Frames(15);
  // A switch followed by Confirm needs no other write to reach the file.
  Press(panel().lowSetting->btn);
  Press(panel().confirmBtn);
  EXPECT_TRUE(SavedTree().playerInfo.settingDatabase.islowSetting);
}

TEST_F(SettingPanelTest, LowGraphicsSwitchesTheQuality) {
  OpenSettings();
  const SettingDatabase& s = live();
  ASSERT_EQ(s.widthOriginal, 1920) << "the native size is recorded at the first start";
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
  Press(panel().lowSetting->btn);
  EXPECT_TRUE(s.islowSetting);
  // Low graphics halves the recorded native size, 1920 by 1080 to 960 by 540. Switching back
  // restores the full width from that record.
  EXPECT_EQ(QualitySettings::resolutionWidth(), 960);
  EXPECT_EQ(QualitySettings::resolutionHeight(), 540);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::masterTextureLimit(), 3);
  EXPECT_EQ(QualitySettings::pixelLightCount(), 0);
  EXPECT_EQ(QualitySettings::particleRaycastBudget(), 4);
  Press(panel().lowSetting->btn);
  EXPECT_EQ(QualitySettings::resolutionWidth(), 1920);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
  EXPECT_EQ(QualitySettings::masterTextureLimit(), 0);
  EXPECT_EQ(QualitySettings::pixelLightCount(), 1);
  EXPECT_EQ(QualitySettings::particleRaycastBudget(), 64);
}

TEST_F(SettingPanelTest, EveryHomeStartAppliesTheSavedGraphicsMode) {
  WriteSave(13, [](DataBase& d) {
    d.playerInfo.settingDatabase.islowSetting = true;
    // Differs from the 1920 recorded at a first start, so the halved width of 1200 shows that the
    // saved size is used and not measured again.
    d.playerInfo.settingDatabase.widthOriginal = 2400;
    d.playerInfo.settingDatabase.heightOriginal = 1080;
  });
  StartHome();
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::resolutionWidth(), 1200);
  EXPECT_TRUE(panel().lowSetting->isOn());
}

TEST_F(SettingPanelTest, TheConsentFormOnlyOutsideTheRegionIsRefused) {
  struct Case {
    bool gdprRegion;
    std::string toast;
  };
  // Each case rebuilds the fixture and writes its region into the ad settings before the home
  // screen starts. Outside the region the button answers with a toast; inside it no toast may
  // appear.
  for (const Case& c : {Case{false, "CMP not available!"}, Case{true, ""}}) {
    TearDown();
    SetUp();
    ASSERT_EQ(
        Storage::WriteFileAtomic(Storage::PathOf("ads_settings.json"),
                                 std::string(R"({"gdprRegion":)") + (c.gdprRegion ? "true}" : "false}")),
        "");
    OpenSettings();
    Press(panel().privacyBtn);
    Frames(40);
    DialogManager& dialog = *home().dialogManager;
    EXPECT_EQ(dialog.isShowing() ? dialog.text->text : "", c.toast);
  }
}

TEST_F(SettingPanelTest, QuitIsOfferedOnTheDesktopAndEndsTheGame) {
  OpenSettings();
  ASSERT_TRUE(panel().quitGame->gameObject().activeSelf());
  Press(panel().quitGame);
  // Quitting is seen as a request on the engine, so the test can go on to check it.
  EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
}  // namespace wr::test
