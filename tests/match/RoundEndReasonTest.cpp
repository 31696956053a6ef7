/*
 * Pins down the banner text RoundEndReason picks from the elimination flag, the clock, the win
 * rule and the map's own message.
 */
#include <gtest/gtest.h>

#include "match/RoundEndReason.h"

namespace wr {
namespace {

struct EndCase {
  bool eliminated, clockRanOut;
  WinRule rule;
  std::string mapReason, expected;
};

class RoundEndReasonTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(RoundEndReasonTest, TheBannerSaysWhyTheRoundEnded) {
  const EndCase& c = GetParam();
  EXPECT_EQ(RoundEndReason(c.eliminated, c.clockRanOut, c.rule, c.mapReason), c.expected);
}

// The rows fix an order of precedence. A knocked-out player hears that first, even when the clock
// ran out too; then comes the clock, then the map's reason. Only with an empty mapReason does the
// win rule supply the text.
INSTANTIATE_TEST_SUITE_P(
    Ends, RoundEndReasonTest,
    ::testing::Values(
        EndCase{true, false, WinRule::Final, "", "You were knocked out!"},
        EndCase{true, true, WinRule::BestScore, "All critters caught!", "You were knocked out!"},
        EndCase{false, true, WinRule::BestScore, "All critters caught!", "Time's up!"},
        EndCase{false, false, WinRule::BestScore, "All critters caught!", "All critters caught!"},
        EndCase{false, false, WinRule::Final, "", "Only one is left standing!"},
        EndCase{false, false, WinRule::Fastest, "", "A racer crossed the finish line!"}));

}  // namespace
}  // namespace wr
