/*
 * Drives AdsManager against the offline ad service and a remote settings file written by the test.
 * The fixture resets the static services, shortens the ad times and records events, toasts and the
 * start scene through the manager's callbacks. Tests set up remote values, handlers or a presenter
 * first, then call Init and run frames so that loads and ads can finish. They cover remote values,
 * reward payment, the missing-ad toast and retries.
 */
#include <fstream>

#include "data/TempDataDir.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdService.h"
#include "platform/services/RemoteSettings.h"
#include "services/AdsManager.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class AdsManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    RemoteSettings::ResetForTests();
    AdService::ResetForTests();
    AdServiceSettings s;
    // At 60 frames a second a load takes about 3 frames and an ad about 12, so Frames(10) covers a
    // load and Frames(30) an ad plus the load after it.
    s.loadSeconds = 0.05f;
    s.adSeconds = 0.2f;
    AdService::Configure(s);
    ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
    ads->interAdsId = "inter";
    ads->rewardAdsId = "reward";
    ads->sendEvent = [this](const std::string& e) { events.push_back(e); };
    ads->sendEventWithParams = [this](const std::string& e, const AdsManager::EventParams& p) {
      events.push_back(e);
      // Keeps the parameters of the latest event that had some; events without parameters leave
      // them alone.
      lastParams = p;
    };
    ads->showToast = [this](const std::string& t) { toasts.push_back(t); };
    ads->setSceneStart = [this](std::int64_t s) { sceneStart = s; };
  }
  void UseRemote(const std::string& json) {
    std::ofstream(remoteFile) << json;
    RemoteSettings::SetSource(remoteFile);
  }

  AdsManager* ads = nullptr;
  std::vector<std::string> events, toasts;
  AdsManager::EventParams lastParams;
  // Starts at 1, so a test can tell that the callback did not run.
  std::int64_t sceneStart = 1;
  test::TempDataDir dir;  // one remote file per test, so parallel runs never share it
  // Built from dir, so it must stay declared after it.
  std::string remoteFile = dir.Path("remote.json");
};

// The delay is 2 to the power of the attempt, counted from 0: attempt 5 waits 32 s, attempt 6
// reaches the limit of 64 s and later ones stay there.
TEST(AdsRetry, BackOffDoublesUpToSixtyFourSeconds) {
  const float expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
  for (int attempt = 0; attempt < 9; ++attempt) EXPECT_EQ(AdsManager::RetryDelay(attempt), expected[attempt]);
}

TEST_F(AdsManagerTest, RemoteValuesReplaceDefaultsInOrder) {
  UseRemote(R"({"CurrentVersion": 5, "TimeWaitMultiplay": 33, "StartScene": 3})");
  ads->Init();
  Frames(5);
  EXPECT_EQ(ads->currentVersion, 5);
  EXPECT_EQ(ads->timeWaitMultiplay, 33);
  EXPECT_EQ(sceneStart, 3);
}

// Values are applied as they are read, with no rollback. CurrentVersion is already 5 when
// TimeWaitMultiplay turns out to be missing; that one keeps its default of 20, and the 3 in the
// file for StartScene is not reached.
TEST_F(AdsManagerTest, MissingRemoteKeyEndsTheReadingKeepingEarlierValues) {
  UseRemote(R"({"CurrentVersion": 5, "StartScene": 3})");
  ads->Init();
  Frames(5);
  EXPECT_EQ(ads->currentVersion, 5);
  EXPECT_EQ(ads->timeWaitMultiplay, 20);
  EXPECT_EQ(sceneStart, 1) << "StartScene is read only after TimeWaitMultiplay";
}

TEST_F(AdsManagerTest, BadRemoteJsonKeepsDefaultsWithOneErrorLine) {
  UseRemote("{oops");
  // The capture has to exist before Init, or the error line would be missed.
  Log::Capture cap;
  ads->Init();
  Frames(5);
  EXPECT_EQ(cap.ErrorCount(), 1);
  EXPECT_TRUE(cap.Contains("FetchComplete was unsuccessful"));
  EXPECT_EQ(ads->timeWaitMultiplay, 20);
  EXPECT_EQ(sceneStart, 1);
}

TEST_F(AdsManagerTest, CompletedRewardedAdPaysTheRequestedKind) {
  std::vector<std::string> paid;
  ads->SetRewardHandler(2, [&] { paid.push_back("map"); });
  ads->SetRewardHandler(3, [&] {
    paid.push_back("pvp");
    // Checked inside the handler, because afterwards the order of event and payment could no
    // longer be seen.
    EXPECT_EQ(events.back(), "Gold_ticker_rewardads") << "the event goes out before the run starts";
  });
  ads->Init();
  Frames(10);
  ads->ShowRewardedAd(3);
  Frames(30);
  ASSERT_EQ(paid, (std::vector<std::string>{"pvp"}));
  auto gold = std::find(events.begin(), events.end(), "Gold_ticker_rewardads");
  EXPECT_NE(gold, events.end());
  auto max = std::find(events.begin(), events.end(), "ad_max");
  ASSERT_NE(max, events.end());
  EXPECT_EQ(*(max + 1), "ad_impression");
  // An assert, not an expect: the lines below index up to element 5.
  ASSERT_EQ(lastParams.size(), 6u);
  EXPECT_EQ(lastParams[0].first, "ad_platform");
  EXPECT_EQ(std::get<std::string>(lastParams[5].second), "USD");
  EXPECT_TRUE(AdService::IsReady(AdFormat::Rewarded, "reward")) << "a closed ad is replaced by a new load";
}

TEST_F(AdsManagerTest, AdClosedBeforeItPaysUnlocksNothing) {
  int unlocks = 0;
  ads->SetRewardHandler(2, [&] { ++unlocks; });
  // This presenter ends the ad at once and reports it as not completed. The unit must still load a
  // new ad, or the next request would find none.
  AdService::SetPresenter([](AdFormat, float, AdService::AdFinished done) { done(false); });
  ads->Init();
  Frames(10);
  ads->ShowRewardedAd(2);
  Frames(10);
  EXPECT_EQ(unlocks, 0);
  EXPECT_TRUE(AdService::IsReady(AdFormat::Rewarded, "reward"));
}

TEST_F(AdsManagerTest, NoAdLoadedShowsTheToastAndLoadsAgain) {
  int paid = 0;
  ads->SetRewardHandler(1, [&] { ++paid; });
  // Init is not called in this test, so the later ready ad shows that the failed request itself
  // began the loading.
  ads->ShowRewardedAd(1);  // the service has not even started
  EXPECT_EQ(toasts, (std::vector<std::string>{"Ads not available!"}));
  EXPECT_EQ(paid, 0);
  Frames(10);
  EXPECT_TRUE(AdService::IsReady(AdFormat::Rewarded, "reward"));
}

TEST_F(AdsManagerTest, FailuresShareOneCounterThatASuccessResets) {
  AdServiceSettings noFill;
  noFill.fill = false;
  noFill.loadSeconds = 0.01f;
  AdService::Configure(noFill);
  ads->Init();
  Frames(5);
  // The interstitial and the rewarded unit add to the same counter. Five frames are under 0.1 s,
  // too short for a retry, which waits at least 1 s.
  EXPECT_EQ(ads->retryAttempt, 2) << "both units failed once";
  AdServiceSettings fill;
  fill.loadSeconds = 0.01f;
  AdService::Configure(fill);
  // The delays for attempts 0 to 2 are 1, 2 and 4 s, so five seconds are enough for a retry to
  // succeed.
  Frames(60 * 5);
  EXPECT_EQ(ads->retryAttempt, 0);
}

}  // namespace
}  // namespace wr
