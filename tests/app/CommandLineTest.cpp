/*
 * Feeds literal argument lists to ParseCommandLine and checks the options and the error text it
 * returns. An empty error means the line was accepted. The cases cover a line with many options, a
 * table of rejected lines, and the online modes with their defaults.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace wr {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  auto r = ParseCommandLine({"--headless", "--frames", "600", "--seed", "7", "--data-dir", "/tmp/d",
                             "--scene", "12", "--rounds", "3", "--autoplay", "--tap-log", "taps.txt"});
  // Stops here on a rejected line, because the checks below dereference optional values such as
  // the seed.
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(r.options.frames, 600);
  EXPECT_EQ(*r.options.seed, 7u);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(*r.options.scene, 12);
  EXPECT_EQ(r.options.rounds, 3);
  EXPECT_EQ(r.options.tapLog, "taps.txt");
  // Parsed on its own because a screenshot cannot be combined with the --rounds of the line above.
  EXPECT_EQ(ParseCommandLine({"--screenshot", "a.png"}).options.screenshot, "a.png");
  // Also on its own: the line above is headless, and --window is refused together with --headless.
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
  // Each row expects a fragment of the message, not the whole text. Rows about a range also supply
  // the other options they depend on, so the range is what fails: map 19 is one past 18, and 11
  // peers one past 10. Five peers lie within the general 2 to 10 but exceed the 4 of a private
  // room, so that row needs the host mode.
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
      {{"--online"}, "--online needs solo, host, join CODE or map"},
      {{"--online", "party"}, "got 'party'"},
      {{"--online", "join"}, "--online join needs a room code"},
      {{"--online", "solo"}, "--online needs --map N"},
      {{"--online", "solo", "--map", "19"}, "--map needs a map number from 1 to 18"},
      {{"--online", "solo", "--map", "2", "--pvp"}, "it takes no --pvp or --scene"},
      {{"--online", "solo", "--map", "2", "--scene", "2"}, "it takes no --pvp or --scene"},
      {{"--online", "host", "--map", "2", "--peers", "5"}, "a private room holds at most 4 peers"},
      {{"--online", "solo", "--map", "2", "--peers", "11"}, "--peers needs a number of peers from 2 to 10"},
      {{"--map", "2"}, "go with --online"},
      {{"--online", "solo", "--map", "2", "--pace", "9"}, "--pace needs a whole number from 1 to 8"},
  };
  for (const auto& c : cases) {
    auto r = ParseCommandLine(c.args);
    // Searching for the fragment lets the rest of the message change freely; the failure text
    // prints the first argument to help find the row.
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.args[0] << " gave: " << r.error;
  }
}

// Four peers is the most a private room holds. --rounds is accepted here without --scene, which an
// offline line would need. Joining takes a room code and no map, and solo without --peers gets 2.
TEST(CommandLine, OnlineTakesItsWayInWithTheMapAndThePeers) {
  auto host = ParseCommandLine({"--online", "host", "--map", "13", "--peers", "4", "--rounds", "1"});
  ASSERT_TRUE(host.error.empty()) << host.error;
  // Guards the dereferences of `online` that follow.
  ASSERT_TRUE(host.options.online);
  EXPECT_EQ(host.options.online->mode, OnlineMode::Host);
  EXPECT_EQ(host.options.online->map, 13);
  EXPECT_EQ(host.options.online->peers, 4);
  EXPECT_EQ(host.options.rounds, 1);
  auto join = ParseCommandLine({"--online", "join", "123456", "--pace", "4"});
  ASSERT_TRUE(join.error.empty()) << join.error;
  EXPECT_EQ(join.options.online->mode, OnlineMode::Join);
  EXPECT_EQ(join.options.online->roomCode, "123456");
  EXPECT_EQ(join.options.pace, 4);
  EXPECT_EQ(ParseCommandLine({"--online", "solo", "--map", "2"}).options.online->peers, 2);
}

}  // namespace
}  // namespace wr
