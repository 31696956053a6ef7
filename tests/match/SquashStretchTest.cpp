#include <gtest/gtest.h>

#include "match/SquashStretch.h"

namespace wr {
namespace {

using Moment = SquashStretch::Moment;

struct Frame {
  bool grounded;
  float rise;
  Moment expected;
};

class SquashStretchTest : public ::testing::TestWithParam<std::vector<Frame>> {};

// Frames of 0.1 s; the body's state and what the bean's shape does about it.
TEST_P(SquashStretchTest, StretchesOnTakeOffAndSquashesOnlyOnARealLanding) {
  SquashStretch bean;
  int i = 0;
  for (const Frame& f : GetParam())
    EXPECT_EQ(bean.Track(f.grounded, f.rise, 0.1f), f.expected) << "frame " << i++;
}

INSTANTIATE_TEST_SUITE_P(Hops, SquashStretchTest,
                         ::testing::Values(
                             // A jump: off the ground rising, half a second up, then down.
                             std::vector<Frame>{{true, 0, Moment::None},
                                                {false, 6, Moment::TakeOff},
                                                {false, 3, Moment::None},
                                                {false, -2, Moment::None},
                                                {true, 0, Moment::Landing}},
                             // A step down off a ledge: no stretch, and too short a fall for a squash.
                             std::vector<Frame>{
                                 {true, 0, Moment::None}, {false, -1, Moment::None}, {true, 0, Moment::None}},
                             // A long walk-off fall still lands with a squash.
                             std::vector<Frame>{{false, -1, Moment::None},
                                                {false, -4, Moment::None},
                                                {false, -8, Moment::None},
                                                {true, 0, Moment::Landing}}));

}  // namespace
}  // namespace wr
