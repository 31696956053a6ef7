/*
 * Exercises the remote settings and the ad service without a network. Settings are fetched from a
 * JSON file that the fixture writes to a temporary directory, and ads are loaded and shown on
 * timers or by a presenter the test supplies. Both services report through callbacks as engine
 * frames pass, so each test starts an operation, steps Frames and then reads the outcome. Their
 * state is static, which is why SetUp resets it.
 */
#include <filesystem>
#include <fstream>

#include "platform/services/AdService.h"
#include "platform/services/RemoteSettings.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class ServiceStandInTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    RemoteSettings::ResetForTests();
    AdService::ResetForTests();
    // The test's name is part of the path, so tests of this fixture do not share a directory.
    dir = std::filesystem::temp_directory_path() /
          ("wr_services_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    test::EngineTest::TearDown();
  }
  std::string Write(const std::string& text) {
    auto p = dir / "remote_settings.json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is handed out. A second call replaces the first file.
    std::ofstream(p) << text;
    return p.string();
  }
  std::filesystem::path dir;
};

TEST_F(ServiceStandInTest, RemoteSettingsFetchActivatesWholeNumbers) {
  RemoteSettings::SetSource(Write(R"({"CurrentVersion": 7, "TimeWaitMultiplay": 30, "Other": "text"})"));
  bool completed = false, activated = false;
  RemoteSettings::FetchAsync([&] {
    completed = true;
    // Activation is asked for from inside the fetch callback, so this also shows that one
    // operation may start the other.
    RemoteSettings::ActivateAsync([&] { activated = true; });
  });
  EXPECT_FALSE(RemoteSettings::fetchCompleted()) << "a fetch completes on a later frame";
  Frames(3);
  ASSERT_TRUE(completed && activated);
  EXPECT_EQ(RemoteSettings::lastFetchStatus(), FetchStatus::Success);
  EXPECT_EQ(RemoteSettings::GetLong("TimeWaitMultiplay"), 30);
  // The text value does not spoil the fetch; it reads as having no number, just like a key that is
  // absent.
  EXPECT_FALSE(RemoteSettings::GetLong("Other").has_value());
  EXPECT_FALSE(RemoteSettings::GetLong("Missing").has_value());
}

TEST_F(ServiceStandInTest, RemoteSettingsFailOnBadJsonOrMissingFile) {
  for (const std::string& source : {Write("{not json"), (dir / "absent.json").string()}) {
    // Clears the outcome of the previous round, so that a failure seen below belongs to this
    // source.
    RemoteSettings::ResetForTests();
    RemoteSettings::SetSource(source);
    // A fetch without a callback is allowed; its outcome is read from the status instead.
    RemoteSettings::FetchAsync(nullptr);
    Frames(2);
    EXPECT_TRUE(RemoteSettings::fetchCompleted());
    EXPECT_EQ(RemoteSettings::lastFetchStatus(), FetchStatus::Failure) << source;
  }
}

TEST_F(ServiceStandInTest, RewardedAdLoadsShowsAndPaysOnce) {
  AdServiceSettings s;
  // 10 frames are about 0.17 s, enough for the 0.1 s load, and 40 frames are about 0.67 s, enough
  // for the 0.5 s ad.
  s.loadSeconds = 0.1f;
  s.adSeconds = 0.5f;
  AdService::Configure(s);
  int loaded = 0, rewards = 0, closed = 0;
  double revenue = 0;
  AdListener l;
  l.onLoaded = [&](const std::string&) { ++loaded; };
  l.onRewardEarned = [&](const std::string&) { ++rewards; };
  l.onClosed = [&](const std::string&) { ++closed; };
  l.onRevenuePaid = [&](const std::string&, const AdInfo& info) { revenue += info.revenue; };
  AdService::SetListener(AdFormat::Rewarded, l);
  AdService::Load(AdFormat::Rewarded, "unit");
  Frames(10);
  ASSERT_EQ(loaded, 1);
  ASSERT_TRUE(AdService::IsReady(AdFormat::Rewarded, "unit"));
  AdService::Show(AdFormat::Rewarded, "unit");
  EXPECT_FALSE(AdService::IsReady(AdFormat::Rewarded, "unit")) << "a shown ad is used up";
  Frames(40);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_GT(revenue, 0);
}

TEST_F(ServiceStandInTest, AdClosedEarlyPaysNothingAndNoFillFailsLoads) {
  // This presenter ends the ad at once and answers false, meaning it was not watched to the end,
  // so no reward may follow.
  AdService::SetPresenter([](AdFormat, float, AdService::AdFinished done) { done(false); });
  int rewards = 0, failures = 0;
  AdListener l;
  l.onRewardEarned = [&](const std::string&) { ++rewards; };
  l.onLoadFailed = [&](const std::string&, const std::string& error) {
    ++failures;
    EXPECT_EQ(error, "NO_FILL");
  };
  AdService::SetListener(AdFormat::Rewarded, l);
  AdService::Load(AdFormat::Rewarded, "unit");
  Frames(60);
  AdService::Show(AdFormat::Rewarded, "unit");
  Frames(5);
  EXPECT_EQ(rewards, 0);

  AdServiceSettings noFill;
  // With fill off, a load ends in onLoadFailed. The count of exactly 1 also shows that the earlier
  // load, made with fill on, did not fail.
  noFill.fill = false;
  AdService::Configure(noFill);
  AdService::Load(AdFormat::Rewarded, "unit");
  Frames(60);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(AdService::IsReady(AdFormat::Rewarded, "unit"));
}

}  // namespace
}  // namespace wr
