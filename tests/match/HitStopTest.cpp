#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "match/HitStop.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Frames of 1/60 s a freeze lasts.
const int kFreezeFrames = static_cast<int>(std::ceil(HitStop::kSeconds * 60));

// A game on the real clock, where someone is watching: punches freeze.
class HitStopTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    HitStop::SetEnabled(true);
  }
  void TearDown() override {
    HitStop::SetEnabled(false);
    EngineTest::TearDown();
  }
  static bool Frozen() { return Time::timeScale() < 1; }
};

TEST_F(HitStopTest, FreezesForAMomentOfRealTimeThenRunsAtTheOldPace) {
  Time::SetTimeScale(0.5f);  // a game already slowed gets its own pace back, not 1
  HitStop::Freeze();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f * HitStop::kFrozenScale);
  engine->StepFrames(kFreezeFrames - 2);
  HitStop::Freeze();  // a second blow while frozen: a fresh moment, the same old pace
  engine->StepFrames(kFreezeFrames - 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f * HitStop::kFrozenScale);
  engine->StepFrames(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  engine->StepFrames(10);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

// Whatever cuts a freeze short hands the time back.
class HitStopCutShort : public HitStopTest,
                        public ::testing::WithParamInterface<std::function<void(Engine&)>> {};

TEST_P(HitStopCutShort, RestoresTheTimeScale) {
  HitStop::Freeze();
  engine->StepFrames(1);
  ASSERT_TRUE(Frozen());
  GetParam()(*engine);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, HitStopCutShort,
    ::testing::Values([](Engine& e) { e.DestroyAllExceptPersistent(); },  // the round's scene unloads
                      [](Engine& e) {
                        GameObject::Destroy(GameObject::Find("/HitStop"));
                        e.StepFrames(1);
                      },
                      [](Engine&) { GameObject::Find("/HitStop")->SetActive(false); }));

TEST_F(HitStopTest, RunsThatLeaveItOffNeverFreeze) {
  HitStop::SetEnabled(false);  // headless and fixed-step screenshot runs
  HitStop::Freeze();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(GameObject::Find("/HitStop"), nullptr);
}

}  // namespace
}  // namespace wr
