/*
 * Runs tweens and sequences on real objects and checks the values they reach as time passes. The
 * fixture creates one object, Seconds turns a time into frames of 1/60 s, and a test reads the
 * transform or a log filled by callbacks between steps. Covered are easing, delay, loops,
 * sequences, pausing, killing, the loss of the target, the time scale and the special movements.
 * Durations are picked so that the moments checked fall on frame boundaries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class TweenTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    obj = GameObject::Create("Mover");
  }
  Transform& tr() { return obj->transform(); }
  // Frames of 1/60 s for `seconds`.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  GameObject* obj = nullptr;
};

struct MidCase {
  Ease ease;
};

// TweenTest is already a test class, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second test base.
class TweenEaseMidway : public TweenTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(TweenEaseMidway, ReachesTheEndAtItsDurationAndFollowsTheEaseOnTheWay) {
  Ease ease = GetParam();
  tr().SetLocalPosition({10, 0, 0});
  Tween t = Tweens::LocalMoveX(tr(), 70, 1.f).SetEase(ease);
  Seconds(0.25f);
  // From 10 to 70 is a distance of 60, so the linear ease stands at 10 + 60 * 0.25 = 25 here. The
  // ease value is not limited to the range from 0 to 1, which lets the overshooting curves pass
  // 70.
  EXPECT_NEAR(tr().localPosition().x, 10 + 60 * Evaluate(ease, 0.25f), 1e-3);
  Seconds(0.25f);
  EXPECT_NEAR(tr().localPosition().x, 10 + 60 * Evaluate(ease, 0.5f), 1e-3);
  EXPECT_TRUE(t.isActive());
  Seconds(0.5f);
  EXPECT_NEAR(tr().localPosition().x, 70, 1e-4);
  EXPECT_FALSE(t.isActive());
}

INSTANTIATE_TEST_SUITE_P(Eases, TweenEaseMidway,
                         ::testing::Values(Ease::Linear, Ease::OutQuad, Ease::InCubic, Ease::OutBack,
                                           Ease::OutBounce, Ease::InOutSine, Ease::OutElastic,
                                           Ease::InFlash));

TEST_F(TweenTest, WaitsForItsDelayAndReadsTheStartThen) {
  Tween t = Tweens::Scale(tr(), 3.f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  Seconds(0.25f);
  tr().SetLocalScale({2, 2, 2});  // changed during the delay: the tween starts from here
  Seconds(0.25f);
  // The delay has just ended and the scale is still the one set by hand. Half-way through the 0.5
  // s that follow, 2 to 3 gives 2.5.
  EXPECT_FLOAT_EQ(tr().localScale().x, 2);
  Seconds(0.25f);
  EXPECT_NEAR(tr().localScale().x, 2.5f, 1e-4);
  Seconds(0.25f);
  EXPECT_NEAR(tr().localScale().x, 3, 1e-4);
}

TEST_F(TweenTest, CompletionCallbackRunsOnceAtTheEnd) {
  int done = 0;
  Tweens::LocalMove(tr(), {0, 5, 0}, 0.5f).OnComplete([&] { ++done; });
  Seconds(0.4f);
  EXPECT_EQ(done, 0);
  // Runs well past the end, to show that the callback is not repeated.
  Seconds(1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndRestartLoopsJumpBack) {
  // Two loops count as one way out and one way back, 0.5 s each, so the object ends where it
  // began.
  Tweens::LocalMoveX(tr(), 10, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Seconds(0.75f);
  EXPECT_NEAR(tr().localPosition().x, 5, 1e-3);  // half-way back
  Seconds(0.25f);
  EXPECT_NEAR(tr().localPosition().x, 0, 1e-3);

  GameObject* other = GameObject::Create("Other");
  // Without a loop type each cycle starts again from the same start value. The third one therefore
  // ends at 10 and does not add up to 30.
  Tweens::LocalMoveY(other->transform(), 10, 0.5f).SetEase(Ease::Linear).SetLoops(3);
  Seconds(1.25f);
  EXPECT_NEAR(other->transform().localPosition().y, 5, 1e-3);  // half-way through the third cycle
  Seconds(0.25f);
  EXPECT_NEAR(other->transform().localPosition().y, 10, 1e-3);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  Tween t = Tweens::LocalMoveX(tr(), -150, 0.5f).SetLoops(-1, LoopType::Yoyo);
  Seconds(10);
  EXPECT_TRUE(t.isPlaying());
  t.Kill();
  // Read after the kill: a tween killed without completing leaves its value where it was, and
  // later frames must not change it.
  float x = tr().localPosition().x;
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(tr().localPosition().x, x);
  EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, SequenceRunsItsItemsInOrder) {
  std::vector<std::string> log;
  Sequence s = Sequence::Create();
  // The timeline: the move takes 0 to 0.5 s, and the joined scale starts with it and ends at 0.25.
  // The interval lasts until 1.0, where the callback runs, and the second move fills 1.0 to 1.5.
  // Insert places its tween at 0.1 s whatever was appended before, and adds nothing to the length,
  // so the total is 1.5.
  s.Append(
       Tweens::LocalMoveX(tr(), 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("move"); }))
      .Join(Tweens::Scale(tr(), 2.f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("scale"); }))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("callback"); })
      .Append(Tweens::LocalMoveY(tr(), 4, 0.5f).SetEase(Ease::Linear))
      .Insert(0.1f, Tweens::Float(0, 1, 0.1f, [&](float) {}).OnComplete([&] { log.push_back("inserted"); }));
  s.OnComplete([&] { log.push_back("sequence"); });
  EXPECT_FLOAT_EQ(s.duration(), 1.5f);

  Seconds(0.25f);
  EXPECT_NEAR(tr().localPosition().x, 5, 1e-3);
  EXPECT_NEAR(tr().localScale().x, 2, 1e-3);
  Seconds(0.75f);
  EXPECT_NEAR(tr().localPosition().x, 10, 1e-3);
  EXPECT_NEAR(tr().localPosition().y, 0, 1e-3);  // the interval held the last move back
  Seconds(0.25f);
  EXPECT_NEAR(tr().localPosition().y, 2, 1e-3);
  Seconds(0.5f);
  EXPECT_NEAR(tr().localPosition().y, 4, 1e-3);
  // The log is in order of finishing, not of adding: 0.2, 0.25, 0.5, 1.0 and 1.5 s.
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "scale", "move", "callback", "sequence"}));
}

TEST_F(TweenTest, SequenceLoopsReplayTheirItems) {
  int calls = 0;
  Sequence s = Sequence::Create();
  s.Append(Tweens::LocalMoveX(tr(), 10, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
  s.SetLoops(3);
  Seconds(0.75f);
  // The sequence lasts 0.5 s, so 0.75 s is half-way through its second run. A value of 5 shows
  // that the move was played again from its start.
  EXPECT_NEAR(tr().localPosition().x, 5, 1e-3);
  Seconds(1);
  // The callback sits at the very end of the sequence, the moment at which one run gives way to
  // the next, and must count once for each run.
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
  bool completed = false;
  Tween t = Tweens::LocalMoveX(tr(), 10, 1).OnComplete([&] { completed = true; });
  Sequence s = Sequence::Create();
  s.Append(Tweens::Scale(tr(), 2.f, 1));
  Seconds(0.2f);
  // Destroying the object ends its tweens on their own, and an end of this kind is not a
  // completion.
  GameObject::Destroy(obj);
  Seconds(2);
  EXPECT_FALSE(t.isActive());
  EXPECT_FALSE(completed);
  EXPECT_FALSE(s.isActive());  // its only child is gone with the object; the sequence ran out
}

TEST_F(TweenTest, KilledByTargetAndOptionallyCompleted) {
  Tweens::LocalMoveX(tr(), 10, 1);
  Tweens::Scale(tr(), 5.f, 1);
  GameObject* other = GameObject::Create("Other");
  Tween untouched = Tweens::LocalMoveX(other->transform(), 10, 1);
  Seconds(0.1f);
  EXPECT_TRUE(Tweens::IsTweening(&tr()));
  // The second argument asks for completion, so both tweens jump to their end values at once,
  // without another frame. The result is the number of tweens killed, and the one on the other
  // object is not among them.
  EXPECT_EQ(Tweens::Kill(&tr(), true), 2);
  EXPECT_FLOAT_EQ(tr().localPosition().x, 10);
  EXPECT_FLOAT_EQ(tr().localScale().x, 5);
  EXPECT_FALSE(Tweens::IsTweening(&tr()));
  EXPECT_TRUE(untouched.isActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  GameObject* other = GameObject::Create("Other");
  Tweens::LocalMoveX(tr(), 10, 0.5f).SetUnscaledTime();
  Tweens::LocalMoveX(other->transform(), 10, 0.5f);
  Time::SetTimeScale(0);
  Seconds(0.5f);
  // Set back before the checks, because the time scale is static and not part of this test's
  // objects.
  Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(tr().localPosition().x, 10);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 0);
}

TEST_F(TweenTest, PausedTweensHoldStill) {
  Tween t = Tweens::LocalMoveX(tr(), 10, 0.5f).SetEase(Ease::Linear);
  Seconds(0.25f);
  t.Pause();
  Seconds(1);
  EXPECT_NEAR(tr().localPosition().x, 5, 1e-3);
  EXPECT_FALSE(t.isPlaying());
  t.Play();
  // The paused second does not count: half of the duration was left, and 0.25 s finishes it.
  Seconds(0.25f);
  EXPECT_NEAR(tr().localPosition().x, 10, 1e-3);
}

TEST_F(TweenTest, ShakesEndWhereTheyStarted) {
  tr().SetLocalPosition({3, 4, 0});
  tr().SetLocalScale({1.5f, 1.5f, 1});
  tr().SetLocalEulerAngles({0, 0, 30});
  ShakeParams p;
  p.duration = 0.5f;
  p.strength = {5, 5, 0};
  // The three shakes run together on position, scale and rotation, each of which must return to
  // its own start value. The 0.6 s stepped below outlast the longest, which takes 0.5 s.
  Tweens::ShakePosition(tr(), p);
  Tweens::ShakeScale(tr(), {0.2f, {0.2f, 0.2f, 0.2f}, 1, 90, false, true});
  Tweens::ShakeRotation(tr(), {0.3f, {0, 0, 20}, 10, 90, false, true});
  Seconds(0.1f);
  // Without this check, a shake that did nothing at all would pass the test.
  EXPECT_GT(glm::length(tr().localPosition() - Vec3{3, 4, 0}), 0.1f);  // it does move
  Seconds(0.5f);
  EXPECT_NEAR(glm::length(tr().localPosition() - Vec3{3, 4, 0}), 0, 1e-4);
  EXPECT_NEAR(glm::length(tr().localScale() - Vec3{1.5f, 1.5f, 1}), 0, 1e-4);
  EXPECT_NEAR(tr().localEulerAngles().z, 30, 1e-2);
}

TEST_F(TweenTest, FastBeyond360TurnsThroughWholeTurns) {
  std::vector<float> angles;
  // -1440 degrees is the same orientation as 0, so a rotation taking the shortest way would not
  // move.
  Tween t = Tweens::LocalRotate(tr(), {0, 0, -1440}, 2, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  t.OnUpdate([&] { angles.push_back(tr().localEulerAngles().z); });
  Seconds(2);
  // A linear four-turn spin over 120 frames moves 12 degrees per frame, never standing still.
  ASSERT_EQ(angles.size(), 120u);
  // One frame of -12 degrees reads as 348, because the angle is brought into the range from 0 to
  // 360.
  EXPECT_NEAR(std::fmod(angles[0], 360.f), 348, 1e-2);
  EXPECT_NEAR(std::fmod(angles.back() + 360.f, 360.f), 0, 1e-2);
}

TEST_F(TweenTest, JumpsArcAndLandAtTheEnd) {
  float peak = 0;
  Tween t = Tweens::Jump(tr(), {6, 0, 0}, 1, 1, 0.6f);
  // The top of the arc is reached half-way, at frame 18 of 36, so sampling once per frame does
  // catch the height of 1.
  t.OnUpdate([&] { peak = std::max(peak, tr().position().y); });
  Seconds(0.6f);
  EXPECT_NEAR(peak, 1, 0.01f);
  EXPECT_NEAR(glm::length(tr().position() - Vec3{6, 0, 0}), 0, 1e-4);
}

TEST_F(TweenTest, CountersAndSettersSeeEveryStep) {
  std::vector<int> seen;
  Tweens::Counter(0, 30, 0.5f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
  Seconds(0.5f);
  // 30 steps in 30 frames make one per frame. The first value seen is 1, so the setter is not
  // called with the start value 0.
  ASSERT_EQ(seen.size(), 30u);
  EXPECT_EQ(seen.front(), 1);
  EXPECT_EQ(seen.back(), 30);
  float value = 2;
  // The start comes from the getter: from 2 to 4, half of the time gives 3.
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 4.f, 0.5f).SetEase(Ease::Linear);
  Seconds(0.25f);
  EXPECT_NEAR(value, 3, 1e-3);
}

}  // namespace
}  // namespace wr
