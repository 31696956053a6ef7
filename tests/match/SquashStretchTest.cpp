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

TEST(SquashStretchLanding, RemembersHowHardTheBeanCameDown) {
  SquashStretch bean;
  for (float rise : {5.f, 1.f, -3.f, -9.f, -7.f}) bean.Track(false, rise, 0.1f);
  ASSERT_EQ(bean.Track(true, 0, 0.1f), Moment::Landing);
  EXPECT_FLOAT_EQ(bean.landingSpeed(), 9) << "the fastest descent, not the last frame's";
  bean.Track(false, 2, 0.1f);  // a hop
  bean.Track(false, -4, 0.1f);
  bean.Track(false, -4, 0.1f);
  ASSERT_EQ(bean.Track(true, 0, 0.1f), Moment::Landing);
  EXPECT_FLOAT_EQ(bean.landingSpeed(), 4) << "each landing measures its own fall";
}

}  // namespace
}  // namespace wr
