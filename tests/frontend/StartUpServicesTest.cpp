/*
 * Checks what a launch takes from the remote and ad settings files, which defaults hold when a
 * file is unusable, and how reminders are scheduled. Settings are written before the launch, and
 * the log capture opens before it too, so that errors from loading are counted.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "frontend/StageManager.h"
#include "services/AdsManager.h"
#include "services/MobileNofity.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

// The services the persistent front-end object starts: remote settings and reminders.
class StartUpServicesTest : public HomeTest {
 protected:
  // A save at step 13 keeps the launch on the home screen, where a new player would go into a
  // round.
  void StartReturning() {
    WriteSave(13);
    StartHome();
  }
  AdsManager& ads() { return *StageManager::Instance->adsManager; }
};

TEST_F(StartUpServicesTest, RemoteSettingsReplaceTheDefaults) {
  WriteRemote(R"({"CurrentVersion":7,"TimeWaitMultiplay":33,"StartScene":2})");
  Log::Capture cap;
  StartReturning();
  EXPECT_EQ(ads().currentVersion, 7);
  EXPECT_EQ(ads().timeWaitMultiplay, 33);
  EXPECT_EQ(StageManager::Instance->sceneStart, 2);
  EXPECT_EQ(cap.ErrorCount(), 0);
}

TEST_F(StartUpServicesTest, UnreadableRemoteSettingsKeepTheDefaultsWithOneErrorLine) {
  // Cut-off JSON, plain text and an empty file must each end in the same defaults and a single
  // error.
  for (const char* bad : {"{\"CurrentVersion\": 7,", "not json at all", ""}) {
    SCOPED_TRACE(bad);
    TearDown();
    SetUp();
    WriteRemote(bad);
    Log::Capture cap;
    StartReturning();
    EXPECT_EQ(ads().currentVersion, 0);
    EXPECT_EQ(ads().timeWaitMultiplay, 20);
    EXPECT_EQ(StageManager::Instance->sceneStart, 1);
    EXPECT_EQ(cap.ErrorCount(), 1);
  }
}

TEST_F(StartUpServicesTest, RemindersAreRescheduledFromTheLatestStart) {
  constexpr std::time_t kFirst = 1'800'000'000, kSecond = kFirst + 3600;
  for (std::time_t now : {kFirst, kSecond}) {
    // Copied out first, because the reset destroys the engine that holds it.
    EngineConfig config = engine->config();
    engine.reset();  // the game closed and started again
    engine = std::make_unique<Engine>(config);
    WriteSave(13);
    StartHome([now] { StageManager::Instance->GetComponent<MobileNofity>()->now = [now] { return now; }; });
  }
  const auto& scheduled = Notifications::scheduled();
  // Two starts with three reminders each must leave three, not six: the second start replaces the
  // first set.
  ASSERT_EQ(scheduled.size(), 3u);
  EXPECT_EQ(scheduled[0].title, "Pvp event has opened!");
  EXPECT_EQ(scheduled[0].fireTime, MobileNofity::NextSessionTime(kSecond));
  constexpr std::time_t kDay = 24 * 3600;
  // Counted from the second start: 1,800,003,600 + 604,800 = 1,800,608,400.
  EXPECT_EQ(scheduled[1].fireTime, kSecond + 7 * kDay);
  EXPECT_EQ(scheduled[2].fireTime, kSecond + 15 * kDay);
  auto file =
      nlohmann::json::parse(Storage::ReadFile(Storage::PathOf("notifications.json")).value_or("null"));
  ASSERT_TRUE(file.is_array());
  ASSERT_EQ(file.size(), 3u) << "the schedule file in the data directory holds the latest set only";
  EXPECT_EQ(file[1]["fireTime"], kSecond + 7 * kDay);
}

TEST_F(StartUpServicesTest, AdSettingsOfTheWrongTypeKeepTheDefaults) {
  // This is valid JSON, but fill holds a text where a true or false value is expected.
  ASSERT_EQ(Storage::WriteFileAtomic(Storage::PathOf("ads_settings.json"), R"({"fill":"sometimes"})"), "");
  Log::Capture cap;
  StartReturning();
  EXPECT_TRUE(AdService::settings().fill);
  EXPECT_EQ(cap.ErrorCount(), 1);
}

}  // namespace
}  // namespace wr::test
