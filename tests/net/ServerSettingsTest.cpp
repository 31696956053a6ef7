/*
 * Settings text in JSON becomes one address per region, and a single "host:port" string becomes an
 * address or nothing. Parse reports trouble through the caller's error string and still returns
 * settings that can be used, so a region lookup has an answer even after bad input.
 */
#include <gtest/gtest.h>

#include "platform/net/ServerSettings.h"

namespace wr::test {
namespace server_settings_test {

TEST(ServerSettingsTest, EachRegionHasItsAddressAndTheRestTheDefault) {
  std::string error;
  ServerSettings settings = ServerSettings::Parse(
      R"({"appVersion": "2", "defaultRegion": "us", "regions": {"us": "10.1.2.3:9000", "eu": "rooms.example:7001"}})",
      error);
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_EQ(settings.appVersion, "2");
  // The text has no appId, so this is the default that an absent key keeps.
  EXPECT_EQ(settings.appId, "wobble-rumble");
  EXPECT_EQ(settings.defaultRegion, "us");
  EXPECT_EQ(settings.AddressFor("us").host, "10.1.2.3");
  EXPECT_EQ(settings.AddressFor("us").port, 9000);
  EXPECT_EQ(settings.AddressFor("eu").host, "rooms.example");
  EXPECT_EQ(settings.AddressFor("jp").host, "127.0.0.1");
  EXPECT_EQ(settings.AddressFor("jp").port, 7777);
  settings.override = ServerAddress{"127.0.0.1", 17777};
  EXPECT_EQ(settings.AddressFor("us").port, 17777);  // --server wins for every region
}

TEST(ServerSettingsTest, BadTextIsReportedAndLeavesTheDefaults) {
  // The three texts fail at different depths: no JSON at all, an address without a port, and a
  // number where an address text belongs.
  for (const char* text : {"not json", R"({"regions": {"eu": "no-port"}})", R"({"regions": {"eu": 7}})"}) {
    std::string error;
    ServerSettings settings = ServerSettings::Parse(text, error);
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(settings.AddressFor("eu").port, 7777) << text;
  }
}

TEST(ServerSettingsTest, AddressesWantAPortFromOneTo65535) {
  EXPECT_TRUE(ParseServerAddress("127.0.0.1:1"));
  EXPECT_TRUE(ParseServerAddress("host:65535"));
  // In order: no port, no host, one below the range, one above it, a letter after the digits, an
  // empty port.
  for (const char* bad : {"127.0.0.1", ":7777", "host:0", "host:65536", "host:77x", "host:"})
    EXPECT_FALSE(ParseServerAddress(bad)) << bad;
}

}  // namespace server_settings_test
}  // namespace wr::test
