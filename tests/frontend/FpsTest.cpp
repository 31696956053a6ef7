/*
 * Checks how frame-rate samples are taken, averaged and turned into the low-graphics decision. The
 * rule tests call the static functions directly; the others run the check on the home scene or in
 * a map scene. The decision is saved, changes the shadow quality and slows time while the warning
 * is up. Time scale is global, so a test that slows it has to bring it back.
 */
#include <gtest/gtest.h>

#include "frontend/Fps.h"
#include "frontend/LowGraphicWarning.h"
#include "frontend/SettingPanel.h"
#include "frontend/StageManager.h"
#include "platform/core/Time.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

TEST(FpsRules, SamplesRoundHalvesToEven) {
  // Exact halves go to the even neighbour: 30.5 gives 30, but 31.5 gives 32.
  const std::pair<double, int> cases[] = {{30.5, 30}, {31.5, 32}, {59.9, 60}, {33.2, 33}};
  for (auto [fps, sample] : cases) EXPECT_EQ(Fps::Sample(fps), sample) << fps;
}

TEST(FpsRules, AverageIsTheWholeNumberMean) {
  // 103 / 3 is 34.33 and drops to 34, while 105 / 3 is exactly 35. An empty list gives 0 instead
  // of dividing by zero.
  EXPECT_EQ(Fps::Average({40, 30, 33}), 34);
  EXPECT_EQ(Fps::Average({40, 30, 35}), 35);
  EXPECT_EQ(Fps::Average({}), 0);
}

// The check in a round, on the real home save (the round's settings panel applies the mode).
class FpsTest : public HomeTest {
 protected:
  // Builds a check whose samples are already taken: checkTimes equals the sample count, so the
  // next frames go straight to the decision. The warning and the check share the home screen's
  // settings panel.
  Fps* MakeCheck(std::vector<std::int32_t> samplesTaken) {
    WriteSave(13);
    StartHome();
    GameObject* holder = GameObject::Create("Round");
    warning = holder->AddComponent<LowGraphicWarning>();
    warning->gameObject().SetActive(true);
    auto* fps = holder->AddComponent<Fps>();
    fps->dataCheck = samplesTaken;
    fps->checkTimes = static_cast<std::int32_t>(samplesTaken.size());
    fps->lowGraphicWarning = warning;
    fps->settingPanel = home().settingPanel;
    warning->settingPanel = home().settingPanel;
    return fps;
  }
  LowGraphicWarning* warning = nullptr;
};

TEST_F(FpsTest, ASlowDeviceGetsLowGraphicsAndTheWarningOnce) {
  struct Case {
    std::vector<std::int32_t> samples;
    bool low;
  };
  // The averages 34 and 35 sit on either side of the threshold, and 35 still counts as fast
  // enough.
  for (const Case& c : {Case{{40, 30, 33}, true}, Case{{40, 30, 35}, false}}) {
    // Restarts the fixture by hand so the second case does not run on the first one's scene. The
    // framework's own SetUp before and TearDown after the body keep the calls paired.
    TearDown();
    SetUp();
    Fps* fps = MakeCheck(c.samples);
    Frames(2);
    EXPECT_TRUE(fps->isDone());
    DataBase saved = SavedTree();
    EXPECT_TRUE(saved.playerInfo.settingDatabase.isCheckFps) << "the check runs once per device";
    EXPECT_EQ(saved.playerInfo.settingDatabase.islowSetting, c.low);
    EXPECT_EQ(QualitySettings::shadows() == ShadowQuality::Disable, c.low);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.low ? LowGraphicWarning::kSlowTimeScale : 1.f);
    Time::SetTimeScale(1);
  }
}

TEST_F(FpsTest, RestoringFromTheWarningTurnsLowGraphicsOffAndResumesFullSpeed) {
  MakeCheck({20, 20, 20});
  Frames(2);
  ASSERT_FLOAT_EQ(Time::timeScale(), LowGraphicWarning::kSlowTimeScale);
  warning->TurnOff();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
  EXPECT_FALSE(SavedTree().playerInfo.settingDatabase.islowSetting);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
}

TEST_F(FpsTest, ASampleIsTakenEveryTenSecondsOfPlay) {
  Fps* fps = MakeCheck({0, 0, 0});
  // Back to no samples taken, with three slots waiting to be filled.
  fps->checkTimes = 0;
  Seconds(10.5f);
  EXPECT_EQ(fps->checkTimes, 1);
  EXPECT_EQ(fps->dataCheck[0], 60) << "headless frames are 1/60 s";
  EXPECT_FALSE(fps->isDone());
}

TEST_F(FpsTest, TheDevicesCheckCountsOnlyDuringRounds) {
  WriteSave(13);
  StartHome();
  Fps* check = StageManager::Instance->GetComponent<Fps>();
  ASSERT_NE(check, nullptr);
  // Eleven seconds would be enough for one sample if time on the home screen counted.
  Seconds(11);
  EXPECT_EQ(check->checkTimes, 0) << "the home screen is not play";
  constexpr int kMap = 18;
  EnsureMapScene(kMap);
  SceneManager::LoadScene(kMap);
  Seconds(10.5f);
  EXPECT_EQ(check->checkTimes, 1);
}

TEST_F(FpsTest, ADeviceCheckedOnceIsNotCheckedAgain) {
  WriteSave(13, [](DataBase& d) { d.playerInfo.settingDatabase.isCheckFps = true; });
  StartHome();
  Fps* check = StageManager::Instance->GetComponent<Fps>();
  EnsureMapScene(18);
  SceneManager::LoadScene(18);
  // Long enough for a first sample, as the test above shows, so a count of 0 comes from the saved
  // flag.
  Seconds(10.5f);
  EXPECT_EQ(check->checkTimes, 0);
}

}  // namespace
}  // namespace wr::test
