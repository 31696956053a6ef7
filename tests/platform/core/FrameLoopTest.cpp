#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

struct StepCounter : Component {
  int fixed = 0, updates = 0, late = 0;
  std::vector<std::string>* order = nullptr;
  void FixedUpdate(float dt) override {
    ++fixed;
    EXPECT_FLOAT_EQ(dt, 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f) << "deltaTime reads the step inside FixedUpdate";
  }
  void Update(float) override {
    ++updates;
    if (order) order->push_back("Update");
  }
  void LateUpdate(float) override {
    ++late;
    if (order) order->push_back("LateUpdate");
  }
};

using FrameLoopTest = test::EngineTest;

TEST_F(FrameLoopTest, FixedStepsFollowTheAccumulator) {
  auto* c = GameObject::Create("C")->AddComponent<StepCounter>();
  Frames(60);
  EXPECT_EQ(c->fixed, 50) << "one second holds fifty 0.02 s steps";
  EXPECT_EQ(c->updates, 60);
  EXPECT_EQ(c->late, 60);
}

TEST_F(FrameLoopTest, SlowFrameDoesNotSpiral) {
  auto* c = GameObject::Create("C")->AddComponent<StepCounter>();
  engine->Step(5.f);
  EXPECT_LE(c->fixed, 8);
  int before = c->fixed;
  Frames(1);
  EXPECT_LE(c->fixed - before, 2) << "the dropped time is not replayed later";
}

TEST_F(FrameLoopTest, StagesRunInFrameOrder) {
  std::vector<std::string> order;
  auto* c = GameObject::Create("C")->AddComponent<StepCounter>();
  c->order = &order;
  engine->AddStageHook(EngineStage::Physics, [&](float) { order.push_back("Physics"); });
  engine->AddStageHook(EngineStage::Animation, [&](float) { order.push_back("Animation"); });
  engine->AddStageHook(EngineStage::Tween, [&](float) { order.push_back("Tween"); });
  engine->AddStageHook(EngineStage::Present, [&](float) { order.push_back("Present"); });
  engine->AddStageHook(EngineStage::Render, [&](float) { order.push_back("Render"); });
  engine->AddStageHook(EngineStage::Input, [&](float) { order.push_back("Input"); });
  engine->Step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"Input", "Physics", "Update", "Animation", "LateUpdate", "Tween",
                                             "Render", "Present"}));
}

TEST_F(FrameLoopTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
  auto* c = GameObject::Create("C")->AddComponent<StepCounter>();
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(c->fixed, 0);
  EXPECT_DOUBLE_EQ(Time::time(), 0);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-6);
}

TEST_F(FrameLoopTest, DisabledComponentGetsNoUpdateAndLosesItsRoutines) {
  auto* c = GameObject::Create("C")->AddComponent<StepCounter>();
  int ticks = 0;
  c->InvokeRepeating([&] { ++ticks; }, 0.1f, 0.1f);
  Frames(10);
  c->SetEnabled(false);
  int updates = c->updates;
  int ticksBefore = ticks;
  Frames(30);
  EXPECT_EQ(c->updates, updates);
  EXPECT_EQ(ticks, ticksBefore);
}

}  // namespace
}  // namespace wr
