#include <gtest/gtest.h>

#include "frontend/PlayerUIInfo.h"
#include "frontend/PvpButton.h"
#include "frontend/StageManager.h"
#include "frontend/StageTutorial.h"
#include "frontend/StageUIManager.h"
#include "platform/core/Application.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsEventManager.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

// The number must match the StartScene value in the remote settings of the new player test, which
// loads this small scene instead of a real map.
constexpr int kFirstRoundScene = 930;
WR_REGISTER_SCENE(kFirstRoundScene, "FIRST_ROUND", [] { GameObject::Create("MAP"); });

// What the home screen did with a saved step, with every later screen attached.
struct StepCase {
  int step;
  // Equal to step except for a save at 9, which the launch moves on to 12.
  int stepAfter;
  bool overlay;
};

class StageUIManagerTest : public HomeTest {
 protected:
  // Starts the home screen at `step` with the skin shop, PvP entry and hub attached.
  void StartAttached(int step) {
    // The fixture object outlives the loop's cases, so counts left from step 1 would fail the
    // check at step 2.
    hints = hubOpened = pvpShown = 0;
    WriteSave(step);
    StartHome([this] {
      // The three hints share one counter: the tests see that exactly one was given, not which
      // one.
      StageTutorial& tutorial = *home().stageTutorial;
      tutorial.skinButtonHint = [this] { ++hints; };
      tutorial.randomUnlockHint = [this] { ++hints; };
      tutorial.pvpButtonHint = [this] { ++hints; };
      home().screens.openMiniGameHub = [this] { ++hubOpened; };
      home().screens.showPvpButton = [this] { ++pvpShown; };
    });
  }
  int hints = 0, hubOpened = 0, pvpShown = 0;
};

TEST_F(StageUIManagerTest, EveryStepAtTheHomeStart) {
  // Step 0 is left out because it leaves the home screen for a round. A save at 9 ends at 12 yet
  // shows no overlay in that launch, while one that starts at 12 does.
  const StepCase cases[] = {{1, 1, true},    {2, 2, false},  {3, 3, false},  {4, 4, false},  {5, 5, false},
                            {6, 6, false},   {7, 7, false},  {8, 8, false},  {9, 12, false}, {10, 10, false},
                            {11, 11, false}, {12, 12, true}, {13, 13, false}};
  for (const StepCase& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    // The framework has already run SetUp before the body, so each case closes the running fixture
    // first and leaves a live one for the final TearDown.
    TearDown();
    SetUp();
    StartAttached(c.step);
    EXPECT_EQ(SavedTree().playerInfo.stepPlay, c.stepAfter);
    EXPECT_EQ(home().stageTutorial->isOverlayShown(), c.overlay);
    EXPECT_EQ(hints, c.overlay ? 1 : 0);
    EXPECT_FALSE(LoadingManager::Instance->isShown);
    EXPECT_EQ(hubOpened, c.step == 9 ? 1 : 0);
    EXPECT_EQ(pvpShown, c.step == 13 ? 1 : 0);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
  }
}

TEST_F(StageUIManagerTest, ANewPlayerGoesStraightIntoTheFirstRound) {
  // No save is written here, and that makes this launch a new player's.
  WriteRemote(R"({"CurrentVersion":0,"TimeWaitMultiplay":20,"StartScene":930})");
  StartHome();
  EXPECT_EQ(SceneManager::activeSceneIndex(), kFirstRoundScene);
  // The loading screen may be gone together with the home scene; if it still exists, it must still
  // be covering the change.
  EXPECT_TRUE(LoadingManager::Instance == nullptr || LoadingManager::Instance->isShown);
  EXPECT_TRUE(StageManager::Instance->analyticsEventManager->fristSession);
  EXPECT_EQ(StageManager::Instance->analyticsEventManager->Step, 1);
}

TEST_F(StageUIManagerTest, AStartSceneMissingFromTheBuildFallsBackToTheFirstMap) {
  WriteRemote(R"({"CurrentVersion":0,"TimeWaitMultiplay":20,"StartScene":977})");
  Log::Capture cap;
  StartHome();
  EXPECT_TRUE(cap.Contains("start scene 977 is not in this build; starting in scene 1"));
  // Scene 1 is registered only if this test program contains it. Without it nothing can be loaded
  // and the home scene, index 0, stays active.
  EXPECT_EQ(SceneManager::activeSceneIndex(), SceneManager::HasScene(1) ? 1 : 0);
}

// Screens that come later must never leave the player facing an overlay with nothing to press.
TEST_F(StageUIManagerTest, TheLastHintLeavesTheHomeScreenUsable) {
  // Step 12 points at the PvP button, which stands above the overlay and ends the sequence.
  WriteSave(12);
  StartHome();
  home().stageTutorial->Init();
  ASSERT_TRUE(home().stageTutorial->isOverlayShown());
  ASSERT_TRUE(home().pvpButton->gameObject().activeInHierarchy());
  ASSERT_TRUE(Click("PvpButton"));
  EXPECT_FALSE(home().stageTutorial->isOverlayShown());
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 13);
}

TEST_F(StageUIManagerTest, BackFromTheSecondTutorialRoundShowsOneInterstitial) {
  WriteSave(9);
  int interstitials = 0;
  StartHome([&] {
    // The ad service has an interstitial ready by the time the save is read.
    AdService::SetPresenter([&](AdFormat f, float, AdService::AdFinished done) {
      // The comparison adds 1 for an interstitial and 0 for another format, so other ads are
      // answered but not counted. Calling done at once reports the ad as finished without any
      // waiting.
      interstitials += f == AdFormat::Interstitial;
      done(true);
    });
  });
  EXPECT_EQ(interstitials, 1);
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 12);
}

TEST_F(StageUIManagerTest, TheCoopPopupOpensOnceEver) {
  int opened = 0;
  // The counter spans both launches: the first, with the pref at 0, opens the popup and stores 1,
  // and the second must add nothing, which leaves 1.
  for (int launch = 0; launch < 2; ++launch) {
    TearDown();
    SetUp();
    // A device that never saw it, then what the first launch stored.
    Prefs::SetInt("SHOWCOOPOPUP", launch == 1 ? 1 : 0);
    WriteSave(13);
    StartHome([&] { home().screens.openCoopPopup = [&] { ++opened; }; });
    EXPECT_EQ(Prefs::GetInt("SHOWCOOPOPUP"), 1);
  }
  EXPECT_EQ(opened, 1);
}

TEST_F(StageUIManagerTest, APvpReplayComesBeforeEveryStep) {
  // Step 0 would normally load the first round, so staying in scene 0 with no first session marked
  // shows that the replay was taken before the step was looked at.
  WriteSave(0);
  int replays = 0;
  StartHome([&] {
    home().screens.isRePlayPvp = [] { return true; };
    home().screens.replayPvp = [&] { ++replays; };
  });
  EXPECT_EQ(replays, 1);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
  EXPECT_FALSE(StageManager::Instance->analyticsEventManager->fristSession);
}

TEST_F(StageUIManagerTest, TheUpdatePromptOpensAtLaunchOnlyForAnOlderVersion) {
  struct Case {
    std::int64_t storeVersion;
    bool playedARound;
    bool prompt;
  };
  Application::SetVersionForTests("5");
  // With version 5 installed, store version 6 prompts and 5 does not, since equal is not older.
  // The last case has 6 again, but a round already played in this run holds the prompt back.
  for (Case c : {Case{6, false, true}, Case{5, false, false}, Case{6, true, false}}) {
    TearDown();
    SetUp();
    WriteRemote(R"({"CurrentVersion":)" + std::to_string(c.storeVersion) +
                R"(,"TimeWaitMultiplay":20,"StartScene":1})");
    WriteSave(13);
    StartHome([&] { StageManager::Instance->isPlayAGame = c.playedARound; });
    GameObject* prompt = GameObject::Find("PopupVersion");
    EXPECT_EQ(prompt != nullptr, c.prompt) << c.storeVersion << " " << c.playedARound;
  }
  // The version is static and survives TearDown and SetUp, as the loop above relies on, so it has
  // to be set back for later tests.
  Application::SetVersionForTests("1");
}

TEST_F(StageUIManagerTest, VersionTextsThatAreNotWholeNumbersNeverPrompt) {
  EXPECT_TRUE(StageUIManager::IsOutdated("3", 4));
  EXPECT_FALSE(StageUIManager::IsOutdated("4", 4));
  Log::Capture cap;
  EXPECT_FALSE(StageUIManager::IsOutdated("1.2", 4));
  EXPECT_FALSE(StageUIManager::IsOutdated("", 4));
  // One error for each of the two unreadable texts; the whole numbers are compared before the
  // capture begins.
  EXPECT_EQ(cap.ErrorCount(), 2);
}

TEST_F(StageUIManagerTest, CountersAndBadgeShowTheSave) {
  WriteSave(13, [](DataBase& d) {
    d.playerInfo.money = 1234;
    d.playerInfo.gem = 56;
    d.playerInfo.goldTicket = 7;
    // The last leaderboard row is the player's own: its name goes to the badge and its score to
    // the crown counter.
    d.leaderboard.back().namePlayer = "Wobbler";
    d.leaderboard.back().score = 42;
  });
  StartHome();
  auto text = [](const char* path) { return GameObject::Find(path)->GetComponentInChildren<Text>()->text; };
  EXPECT_EQ(text("/HomeCanvas/TopPanel/Coins/Value"), "1234");
  EXPECT_EQ(text("/HomeCanvas/TopPanel/Gems/Value"), "56");
  EXPECT_EQ(text("/HomeCanvas/TopPanel/Tickets/Value"), "7");
  EXPECT_EQ(text("/HomeCanvas/TopPanel/Crowns/Value"), "42");
  // No relaunch follows, so the counter itself has to follow the save: 1234 + 100 = 1334.
  save().AddMoney(100, true);
  EXPECT_EQ(text("/HomeCanvas/TopPanel/Coins/Value"), "1334");
  EXPECT_EQ(home().playerUIInfo->namePlayer->text, "Wobbler");
}

}  // namespace
}  // namespace wr::test
