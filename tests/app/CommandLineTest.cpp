#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace wr {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  auto r = ParseCommandLine({"--headless", "--frames", "600", "--seed", "7", "--data-dir", "/tmp/d",
                             "--scene", "12", "--rounds", "3", "--autoplay", "--tap-log", "taps.txt"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(r.options.frames, 600);
  EXPECT_EQ(*r.options.seed, 7u);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(*r.options.scene, 12);
  EXPECT_EQ(r.options.rounds, 3);
  EXPECT_EQ(r.options.tapLog, "taps.txt");
  EXPECT_EQ(ParseCommandLine({"--screenshot", "a.png"}).options.screenshot, "a.png");
  auto shaped = ParseCommandLine({"--window", "1680x720"});
  ASSERT_EQ(shaped.error, "");
  EXPECT_EQ(shaped.options.windowWidth, 1680);
  EXPECT_EQ(shaped.options.windowHeight, 720);
}

TEST(CommandLineTest, BadInputGivesOneClearError) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--frames", "-1"}, "--frames needs a whole number"},
      {{"--seed", "1x"}, "--seed needs a whole number"},
      {{"--scene", "-3"}, "--scene needs a scene number"},
      {{"--rounds", "0", "--scene", "1"}, "--rounds needs a whole number >= 1"},
      {{"--rounds", "2"}, "--rounds needs --scene"},
      {{"--scene", "1", "--rounds", "2", "--screenshot", "a.png"}, "cannot be combined with --rounds"},
      {{"--window", "1280"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "1280x0"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "99999x720"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "x720"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "960x720", "--headless"}, "--headless has none"},
  };
  for (const auto& c : cases) {
    auto r = ParseCommandLine(c.args);
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.args[0] << " gave: " << r.error;
  }
}

}  // namespace
}  // namespace wr
