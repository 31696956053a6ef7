/*
 * Checks routines, which are coroutines started on a component and resumed by the frame loop.
 * StartRoutine runs the body to its first wait before it returns; Frames then moves the clock
 * until the wait is over. The coroutine lambdas take pointers as parameters instead of captures:
 * parameters are copied into the coroutine's own state, whereas captures live in a lambda object
 * that is gone once the start statement ends. What those pointers refer to must outlive the
 * routine.
 */
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Needs no hooks: it only owns the routines, which end with it.
struct Runner : Component {};

Routine CountSeconds(std::vector<double>* marks, int n) {
  for (int i = 0; i < n; ++i) {
    co_await WaitSeconds(1);
    marks->push_back(Time::time());
  }
}

Routine Nested(std::vector<std::string>* out) {
  out->push_back("outer begins");
  // Awaiting another Routine parks the caller until the inner one has finished, so "outer ends"
  // comes half a second later.
  co_await [](std::vector<std::string>* o) -> Routine {
    o->push_back("inner begins");
    co_await WaitSeconds(0.5);
    o->push_back("inner ends");
  }(out);
  out->push_back("outer ends");
}

using RoutineTest = test::EngineTest;

TEST_F(RoutineTest, WaitSecondsFollowsScaledTime) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  std::vector<double> marks;
  r->StartRoutine(CountSeconds(&marks, 2));
  Frames(59);
  EXPECT_TRUE(marks.empty());
  Frames(1);
  ASSERT_EQ(marks.size(), 1u);
  Time::SetTimeScale(0.5f);
  // At half speed a second takes 120 frames: 119 are too few, and 121 leave one to spare for
  // rounding.
  Frames(119);
  EXPECT_EQ(marks.size(), 1u) << "half speed doubles the frames a second takes";
  Frames(2);
  EXPECT_EQ(marks.size(), 2u);
}

TEST_F(RoutineTest, RealTimeWaitIgnoresTimeScale) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  bool done = false;
  r->StartRoutine([](bool* d) -> Routine {
    co_await WaitRealSeconds(1);
    *d = true;
  }(&done));
  Time::SetTimeScale(0);
  // 61 frames are just over one real second, while the scaled clock stands still.
  Frames(61);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RoutineDiesWithItsComponent) {
  GameObject* go = GameObject::Create("R");
  auto* r = go->AddComponent<Runner>();
  std::vector<double> marks;
  r->StartRoutine(CountSeconds(&marks, 5));
  Frames(61);
  GameObject::Destroy(go);
  // 200 frames are over three seconds, time enough for three more marks if the routine were still
  // alive.
  Frames(200);
  EXPECT_EQ(marks.size(), 1u);
}

TEST_F(RoutineTest, RoutineStopsWhenItsObjectIsDeactivated) {
  GameObject* go = GameObject::Create("R");
  auto* r = go->AddComponent<Runner>();
  std::vector<double> marks;
  r->StartRoutine(CountSeconds(&marks, 5));
  // Off and on again with no frame between: the routine must be dropped by the switch-off itself,
  // and activation must not revive it.
  go->SetActive(false);
  go->SetActive(true);
  Frames(200);
  EXPECT_TRUE(marks.empty());
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  std::vector<std::string> out;
  r->StartRoutine(Nested(&out));
  EXPECT_EQ(out, (std::vector<std::string>{"outer begins", "inner begins"}));
  Frames(31);
  EXPECT_EQ(out.back(), "outer ends");
}

TEST_F(RoutineTest, NextFrameEndOfFrameAndWaitUntil) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  std::vector<long long> frames;
  bool flag = false;
  r->StartRoutine([](std::vector<long long>* f, bool* flag) -> Routine {
    co_await NextFrame();
    f->push_back(Time::frameCount());
    co_await EndOfFrame();
    f->push_back(Time::frameCount());
    co_await WaitUntil([flag] { return *flag; });
    f->push_back(Time::frameCount());
  }(&frames, &flag));
  Frames(3);
  // The routine started before frame 1, so NextFrame resumes in frame 1 and EndOfFrame later in
  // that same frame. The flag is set after frame 3, so WaitUntil first sees it in frame 4.
  EXPECT_EQ(frames, (std::vector<long long>{1, 1}));
  flag = true;
  Frames(1);
  EXPECT_EQ(frames.back(), 4);
}

TEST_F(RoutineTest, RoutineMayDeactivateItsOwnObject) {
  GameObject* go = GameObject::Create("R");
  auto* r = go->AddComponent<Runner>();
  int after = 0;
  r->StartRoutine([](GameObject* g, int* a) -> Routine {
    co_await WaitSeconds(0.1);
    g->SetActive(false);
    ++*a;  // still runs to the next wait, then is dropped
    co_await WaitSeconds(0.1);
    ++*a;
  }(go, &after));
  // Thirty frames are 0.5 s, well past the second wait at 0.2 s, so a count of 1 shows the rest
  // was dropped.
  Frames(30);
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, InvokeCallsOnceAfterDelay) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  int calls = 0;
  r->Invoke([&] { ++calls; }, 0.5f);
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(100);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndDropped) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  Log::Capture cap;
  r->StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }());
  Frames(2);
  EXPECT_TRUE(cap.Contains("boom"));
}

}  // namespace
}  // namespace wr
