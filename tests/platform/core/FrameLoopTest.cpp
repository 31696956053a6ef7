/*
 * Drives the engine frame by frame and checks how it hands out time and calls: fixed steps, Update
 * and LateUpdate, stage hooks, time scale and the order inside an Update pass. Small components
 * count or log their own calls, and each test compares those records after calling Frames or Step.
 * Frames runs frames of 1/60 s, while Step takes a length in seconds. Logs live on the test's
 * stack and are reached by raw pointer or reference, so no frame may run after the test body
 * returns.
 */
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
  // Optional: while null, the component only counts.
  std::vector<std::string>* order = nullptr;
  void FixedUpdate(float dt) override {
    ++fixed;
    EXPECT_FLOAT_EQ(dt, 0.02f);
    // The frame itself lasts 1/60 s or even 5 s in these tests, so the clock has to show the step
    // length while FixedUpdate runs.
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

// Writes its number into a shared log on each Update; may make a newcomer on its first one.
struct OrderRecorder : Component {
  int number = 0;
  std::vector<int>* log = nullptr;
  // Negative means nothing to spawn; it is reset after use, so a recorder makes one newcomer at
  // most.
  int spawnNumber = -1;
  void Update(float) override {
    log->push_back(number);
    if (spawnNumber < 0) return;
    auto* born = GameObject::Create("Born")->AddComponent<OrderRecorder>();
    // Number and log must be set before the newcomer's first Update, which writes through log
    // without a null check.
    born->number = spawnNumber;
    born->log = log;
    spawnNumber = -1;
  }
};

// A component with no frame hooks of its own; it leaves the passes after its first frame.
struct HooklessPiece : Component {};

using FrameLoopTest = test::EngineTest;

TEST_F(FrameLoopTest, FixedStepsFollowTheAccumulator) {
  auto* c = GameObject::Create("C")->AddComponent<StepCounter>();
  // A frame is shorter than a fixed step, so at least ten of these sixty frames run no
  // FixedUpdate.
  Frames(60);
  EXPECT_EQ(c->fixed, 50) << "one second holds fifty 0.02 s steps";
  EXPECT_EQ(c->updates, 60);
  EXPECT_EQ(c->late, 60);
}

TEST_F(FrameLoopTest, SlowFrameDoesNotSpiral) {
  auto* c = GameObject::Create("C")->AddComponent<StepCounter>();
  // Five seconds hold 250 steps of 0.02 s; the engine may run 8 at most and must drop the rest.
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
  // The hooks are added in another order than the expected one, so a pass cannot come from
  // registration order.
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
  // Thirty frames make 0.5 s of real time, but scaled by zero they give the accumulator nothing to
  // turn into steps.
  Frames(30);
  EXPECT_EQ(c->fixed, 0);
  EXPECT_DOUBLE_EQ(Time::time(), 0);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-6);
}

TEST_F(FrameLoopTest, DisabledComponentGetsNoUpdateAndLosesItsRoutines) {
  auto* c = GameObject::Create("C")->AddComponent<StepCounter>();
  int ticks = 0;
  c->InvokeRepeating([&] { ++ticks; }, 0.1f, 0.1f);
  // Ten frames last about 0.167 s, past the first tick at 0.1 s. The thirty after the switch-off
  // add 0.5 s, in which a surviving repeat would tick again.
  Frames(10);
  c->SetEnabled(false);
  int updates = c->updates;
  int ticksBefore = ticks;
  Frames(30);
  EXPECT_EQ(c->updates, updates);
  EXPECT_EQ(ticks, ticksBefore);
}

TEST_F(FrameLoopTest, UpdateOrderIsRegistrationOrderThroughDestroysDisablesAndNewcomers) {
  std::vector<int> log;
  std::vector<OrderRecorder*> recorders;
  for (int i = 0; i < 200; ++i) {
    // Many hookless pieces between the recorders leave holes for the passes to squeeze out.
    GameObject::Create("Piece")->AddComponent<HooklessPiece>();
    auto* r = GameObject::Create("Recorder")->AddComponent<OrderRecorder>();
    r->number = i;
    r->log = &log;
    recorders.push_back(r);
  }
  // Recorder 10 is even, so it is destroyed below, but only after its first Update has made
  // newcomer 1000.
  recorders[10]->spawnNumber = 1000;
  // A recorder made early on an inactive object starts only when the object is activated.
  GameObject* sleeper = GameObject::Create("Sleeper");
  sleeper->SetActive(false);
  auto* late = sleeper->AddComponent<OrderRecorder>();
  late->number = 2000;
  late->log = &log;
  Frames(1);
  for (int i = 0; i < 200; i += 2) GameObject::Destroy(&recorders[i]->gameObject());
  recorders[51]->SetEnabled(false);
  // Destruction happens at the end of a frame, so this frame carries it out before the log is
  // cleared and measured.
  Frames(1);
  log.clear();
  Frames(1);
  std::vector<int> expected;
  for (int i = 1; i < 200; i += 2)
    if (i != 51) expected.push_back(i);
  expected.push_back(1000);
  EXPECT_EQ(log, expected) << "survivors keep their order; the newcomer made in a pass comes last";

  recorders[51]->SetEnabled(true);
  sleeper->SetActive(true);
  log.clear();
  Frames(1);
  // The odd numbers 1 to 49 fill 25 places, so 51 belongs at index 25. The sleeper was created
  // before the first frame and 1000 during it, so 2000 goes just before the last entry.
  expected.insert(expected.begin() + 25, 51);
  expected.insert(expected.end() - 1, 2000);
  EXPECT_EQ(log, expected) << "a component enabled again is back in its own place, one started late in its "
                              "place of creation";
}

}  // namespace
}  // namespace wr
