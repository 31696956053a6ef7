/*
 * Compares the easing curves with values worked out from their formulas. Each table row is
 * evaluated at 0, 0.25, 0.5 and 1, where the ends must be 0 and 1. Curves whose behaviour depends
 * on extra parameters, or that leave the range from 0 to 1, get tests of their own after the
 * table.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace wr {
namespace {

struct EaseCase {
  Ease ease;
  float atQuarter;  // value at t = 0.25, worked out by hand from the curve's formula
  float atHalf;
};

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, StartAtZeroEndAtOneAndFollowTheirShape) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-5);
  EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-5);
  EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-3);
  EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-3);
}

// The overshoot s in the back curve t^2 * ((s + 1) * t - s). At t = 0.5 it gives about -0.088,
// below the start, and the out version mirrors that to about 1.088.
const float kS = 1.70158f;
// The in curves mirror the out curves as 1 - out(1 - t), which is how the InBounce values are
// written. For OutBounce, 0.5 falls in the second arc, centred on 1.5 / 2.75, and gives 0.765625,
// so InBounce gives 0.234375. Without parameters the flash curves match Linear, InQuad and
// OutQuad.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseCurves,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.25f, 0.5f},
        EaseCase{Ease::InSine, 1 - std::cos(0.125f * 3.14159265f), 1 - std::cos(0.25f * 3.14159265f)},
        EaseCase{Ease::OutSine, std::sin(0.125f * 3.14159265f), std::sin(0.25f * 3.14159265f)},
        EaseCase{Ease::InOutSine, (1 - std::cos(0.25f * 3.14159265f)) / 2, 0.5f},
        EaseCase{Ease::InQuad, 0.0625f, 0.25f}, EaseCase{Ease::OutQuad, 0.4375f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.125f, 0.5f}, EaseCase{Ease::InCubic, 0.015625f, 0.125f},
        EaseCase{Ease::OutCubic, 1 - 0.421875f, 0.875f}, EaseCase{Ease::InOutCubic, 0.0625f, 0.5f},
        EaseCase{Ease::InBack, 0.0625f * ((kS + 1) * 0.25f - kS), 0.25f * ((kS + 1) * 0.5f - kS)},
        EaseCase{Ease::OutBack, 1 - 0.5625f * ((kS + 1) * 0.75f - kS), 1 - 0.25f * ((kS + 1) * 0.5f - kS)},
        EaseCase{Ease::OutBounce, 7.5625f * 0.0625f,
                 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
        EaseCase{Ease::InBounce, 1 - (7.5625f * (0.75f - 2.25f / 2.75f) * (0.75f - 2.25f / 2.75f) + 0.9375f),
                 1 - (7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f)},
        EaseCase{Ease::Flash, 0.25f, 0.5f}, EaseCase{Ease::InFlash, 0.0625f, 0.25f},
        EaseCase{Ease::OutFlash, 0.4375f, 0.75f}));

TEST(EaseCurves, BackOvershootsAndElasticRings) {
  float peak = 0;
  // Samples the curve at 101 points, since the peak lies between the ends and not at a round value
  // of t.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.f));
  EXPECT_GT(peak, 1.05f);
  // Out-elastic at t = 0.1 with period 0.3: 1 + 2^-1 * sin((0.1 - 0.075) * 2pi / 0.3).
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.1f), 1 + 0.5f * std::sin(0.025f * 2 * 3.14159265f / 0.3f), 1e-3);
  // A larger amplitude swings further from the end value.
  EXPECT_GT(std::abs(Evaluate(Ease::OutElastic, 0.1f, {2.f, 0.3f}) - 1),
            std::abs(Evaluate(Ease::OutElastic, 0.1f) - 1));
}

TEST(EaseCurves, FlashWithTwoBlinksGoesOutAndBack) {
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, {2, 0}), 1, 1e-5);  // the top, where the blink turns back
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.25f, {2, 0}), 0.5f, 1e-5);
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.75f, {2, 0}), 0.5f, 1e-5);
  EXPECT_NEAR(Evaluate(Ease::Flash, 1.f, {2, 0}), 0, 1e-5);
}

}  // namespace
}  // namespace wr
