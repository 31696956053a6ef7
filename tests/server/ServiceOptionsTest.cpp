// The command line of wobble-rooms: the hosts and threads of one process.
#include <gtest/gtest.h>

#include "server/ServiceOptions.h"

namespace wr::test {
namespace service_options_test {

// Zero stands for an option left out. For threads it can't be typed in, as an explicit --threads 0
// is refused below; --game-ports accepts it.
TEST(ServiceOptionsTest, GameHostsAndThreadsAreReadAndDefaultToNone) {
  rooms::ParsedOptions plain = rooms::ParseServiceOptions({});
  EXPECT_EQ(plain.options.gamePorts, 0);
  EXPECT_EQ(plain.options.threads, 0);
  rooms::ParsedOptions parsed =
      rooms::ParseServiceOptions({"--port", "9000", "--game-ports", "4", "--threads", "2"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.gamePorts, 4);
  EXPECT_EQ(parsed.options.threads, 2);
}

// Arguments without the program's name, and the exact error text they must give.
struct BadLine {
  std::vector<std::string> args;
  std::string error;
};

class ServiceOptionsBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ServiceOptionsBadLineTest, IsRefusedWithOneClearLine) {
  EXPECT_EQ(rooms::ParseServiceOptions(GetParam().args).error, GetParam().error);
}

// The number limits are tried one step outside. Game hosts take the ports that follow --port, so
// 65530 with 6 hosts needs 65531 to 65536, one too many. The advertised port is checked by itself:
// 7000 + 1 fits, but 65535 + 1 does not.
INSTANTIATE_TEST_SUITE_P(
    Lines, ServiceOptionsBadLineTest,
    ::testing::Values(BadLine{{"--game-ports", "65"}, "--game-ports wants a number from 0 to 64, not 65"},
                      BadLine{{"--game-ports", "-1"}, "--game-ports wants a number from 0 to 64, not -1"},
                      BadLine{{"--threads", "0"}, "--threads wants a number from 1 to 64, not 0"},
                      BadLine{{"--threads"}, "--threads needs a value (see --help)"},
                      BadLine{{"--port", "65530", "--game-ports", "6"},
                              "--game-ports would go past port 65535"},
                      BadLine{{"--port", "7000", "--advertise", "h:65535", "--game-ports", "1"},
                              "--game-ports would go past advertised port 65535"}));

}  // namespace service_options_test
}  // namespace wr::test
