/*
 * Checks how a keyframe curve is sampled and which events fall into a span of clip time. The curve
 * tests share keys that end at 1.5 s in a clip of 2 s, so looped and single playing differ after
 * the last key.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationClip.h"

namespace wr {
namespace {

const std::vector<Keyframe> kKeys{{0.f, {0, 0, 0}}, {0.5f, {90, 10, 0}}, {1.5f, {30, 0, 20}}};
constexpr float kLength = 2.f;

TEST(AnimationClipTest, CurvePassesThroughEveryKey) {
  for (bool loop : {false, true})
    for (const Keyframe& k : kKeys) {
      Vec3 v = AnimationClip::Sample(kKeys, k.time, kLength, loop);
      EXPECT_LT(glm::length(v - k.value), 1e-4f) << "t=" << k.time << " loop=" << loop;
    }
}

TEST(AnimationClipTest, CurveIsSmoothBetweenKeys) {
  // No step between neighbouring samples is much larger than its neighbours' steps.
  for (bool loop : {false, true}) {
    float step = 0.01f;
    // Played once, the curve only holds its value after the last key; looped, the stretch back to
    // the first key is checked too.
    float end = loop ? kLength : kKeys.back().time;
    for (float t = step; t + step <= end; t += step) {
      Vec3 a = AnimationClip::Sample(kKeys, t - step, kLength, loop);
      Vec3 b = AnimationClip::Sample(kKeys, t, kLength, loop);
      Vec3 c = AnimationClip::Sample(kKeys, t + step, kLength, loop);
      // The change from one step to the next stays small on a steep curve but not at a jump.
      EXPECT_LT(glm::length((c - b) - (b - a)), 0.2f) << "t=" << t << " loop=" << loop;
    }
  }
}

TEST(AnimationClipTest, LoopWrapsIntoTheFirstKeyAndOnceHoldsTheLast) {
  Vec3 beforeEnd = AnimationClip::Sample(kKeys, kLength - 1e-3f, kLength, true);
  EXPECT_LT(glm::length(beforeEnd - kKeys.front().value), 0.2f);
  EXPECT_EQ(AnimationClip::Sample(kKeys, 1.9f, kLength, false), kKeys.back().value);
}

TEST(AnimationClipTest, EventsFirePerPassOverHalfOpenSpans) {
  AnimationClip clip{"c", 1.f, {}, {{"Start", 0.f}, {"Mid", 0.5f}}};
  struct Row {
    double from, to;
    bool loop;
    int starts, mids;
  };
  // A span includes its start but not its end: 0 to 0.5 fires Start and leaves Mid out, and 0.6 to
  // 1.0001 just reaches the next Start.
  const Row rows[] = {{0, 0.5, false, 1, 0},  {0.5, 3, false, 0, 1},     {0, 3, true, 3, 3},
                      {0.6, 1.0, true, 0, 0}, {0.6, 1.0001, true, 1, 0}, {2.4, 2.5, true, 0, 0}};
  for (const Row& r : rows) {
    int starts = 0, mids = 0;
    clip.ForEachEventIn(r.from, r.to, r.loop,
                        [&](const AnimationEvent& e) { ++(e.name == "Start" ? starts : mids); });
    EXPECT_EQ(starts, r.starts) << r.from << ".." << r.to;
    EXPECT_EQ(mids, r.mids) << r.from << ".." << r.to;
  }
}

}  // namespace
}  // namespace wr
