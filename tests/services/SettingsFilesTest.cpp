/*
 * Feeds three JSON readers good and broken values side by side and checks that a bad entry is
 * dropped or defaulted while its neighbours survive. Text whose top level has the wrong shape is
 * rejected whole, through an error string or an empty result.
 */
#include <gtest/gtest.h>

#include "data/TempDataDir.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteSettings.h"
#include "services/AdsSettings.h"

namespace wr {
namespace {

TEST(AdsSettingsFile, AValueOfTheWrongTypeOrRangeKeepsItsDefaultAndIsNamed) {
  std::string error;
  // Three values fail: 7 is not a string, 1e300 is far beyond float range and -1 is negative. The
  // other three still apply.
  AdsSettings s = AdsSettings::Parse(
      R"({"sdkKey":"k","interAdsId":7,"fill":false,"adSeconds":1e300,"loadSeconds":2,"revenuePerAd":-1})",
      error);
  AdsSettings defaults;
  EXPECT_EQ(s.sdkKey, "k");
  EXPECT_EQ(s.interAdsId, defaults.interAdsId);
  EXPECT_FALSE(s.service.fill);
  EXPECT_EQ(s.service.adSeconds, defaults.service.adSeconds);
  EXPECT_EQ(s.service.loadSeconds, 2.f);
  EXPECT_EQ(s.service.revenuePerAd, defaults.service.revenuePerAd);
  EXPECT_EQ(error, "wrong type or range: interAdsId, adSeconds, revenuePerAd");
  AdsSettings::Parse("[1]", error);
  EXPECT_EQ(error, "not a JSON object");
}

TEST(RemoteSettingsFile, KeepsWholeNumbersThatFitSixtyFourBits) {
  // 18446744073709551615 is 2^64 - 1, above the signed 64-bit maximum, and "20" is a string, so
  // both are dropped; Low is exactly the minimum and stays.
  auto values = RemoteSettings::Parse(
      R"({"StartScene":3,"CurrentVersion":18446744073709551615,"TimeWaitMultiplay":"20","Low":-9223372036854775808})");
  ASSERT_TRUE(values);
  EXPECT_EQ(*values, (std::map<std::string, std::int64_t>{{"StartScene", 3}, {"Low", INT64_MIN}}));
  EXPECT_FALSE(RemoteSettings::Parse("{\"StartScene\":"));
  EXPECT_FALSE(RemoteSettings::Parse("[]"));
}

TEST(NotificationScheduleFile, IsReadBackAtTheNextStartSkippingBrokenEntries) {
  test::TempDataDir dir;
  std::string path = dir.Path("notifications.json");
  ASSERT_EQ(Storage::WriteFileAtomic(
                path, R"([{"channel":"c","title":"t","text":"x","smallIcon":"i","fireTime":99},)"
                      R"({"channel":"c","title":5},7,)"
                      R"({"channel":"c","title":"t","text":"x","smallIcon":"i","fireTime":1e99}])"),
            "");
  // Cleared first, so the one entry found below must come from the file. The others fail on a
  // numeric title, on not being an object, and on a time of 1e99.
  Notifications::ResetForTests();
  Notifications::SetScheduleFile(path);
  ASSERT_EQ(Notifications::scheduled().size(), 1u);
  EXPECT_EQ(Notifications::scheduled()[0].fireTime, 99);
  EXPECT_EQ(Notifications::scheduled()[0].title, "t");

  std::string error;
  EXPECT_TRUE(Notifications::ParseSchedule("{}", error).empty());
  EXPECT_EQ(error, "not a JSON array");
  // The schedule is static, so it is cleared again for later tests in this process.
  Notifications::ResetForTests();
}

}  // namespace
}  // namespace wr
