/*
 * Times Engine::Step over a crowd of objects that all carry a per-frame component, with a sleeping
 * coroutine on every tenth, so both kinds of work share one frame.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace wr {
namespace {

struct Spinner : Component {
  float angle = 0;
  void Update(float dt) override { angle += dt; }
};

struct Waiter : Component {
  void Start() override { StartRoutine(Loop()); }
  Routine Loop() {
    // A wait spans about six 1/60 s steps, so most frames find the routine still asleep.
    for (;;) co_await WaitSeconds(0.1);
  }
};

// Cost of one empty-ish frame with a map-sized object count (hundreds of tiles, some routines).
void BM_FrameWithManyObjects(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* o = GameObject::Create("Tile");
    o->AddComponent<Spinner>();
    if (i % 10 == 0) o->AddComponent<Waiter>();
  }
  for (auto _ : state) engine.Step(1.f / 60.f);
  // Counts objects, not frames: the reported rate is objects stepped per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithManyObjects)->Arg(500)->Arg(5000);

}  // namespace
}  // namespace wr
