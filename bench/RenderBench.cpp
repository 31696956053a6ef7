// Frame cost of the game in a real 1280 x 720 window; under Xvfb this measures Mesa's
// software renderer (run with LP_NUM_THREADS=4, the weakest phones' stand-in). A 15-player
// round on every map in normal and low graphics, the home screen, and the demo scene crowded
// like a busy map. Needs DISPLAY; without one each case is skipped with a message.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "WobbleProcess.h"
#include "content/templates/BeanCharacter.h"
#include "data/DataBase.h"
#include "frontend/GraphicsMode.h"
#include "frontend/StageManager.h"
#include "frontend/StageMatchServices.h"
#include "match/AutoPilot.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Storage.h"
#include "platform/window/GameWindow.h"

namespace wr {
namespace render_bench {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Simulated undrawn before measuring, so a round is past its count-down and a home screen past
// its loading bar; the last few are drawn, keeping uploads and first-use costs out.
constexpr long long kSettleFrames = 400;
constexpr long long kDrawnWarmUp = 10;

bool HasDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no display: run under X (e.g. Xvfb :99 & DISPLAY=:99) to measure rendering");
  return false;
}

// CPU time of every thread of this process.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void UseGraphics(bool low) {
  SettingDatabase screen;
  screen.widthOriginal = kWidth;
  screen.heightOriginal = kHeight;
  screen.islowSetting = low;
  GraphicsMode::Apply(screen);
}

// Steps the engine once per iteration after `settleFrames` frames, and reports the mean frame's cost.
void MeasureFrames(benchmark::State& state, Engine& engine, long long settleFrames) {
  engine.StepFrames(static_cast<int>(settleFrames));
  double drawCalls = 0, instances = 0, triangles = 0;
  const double cpuStart = ProcessCpuSeconds();
  for (auto _ : state) {
    engine.Step(1.f / 60.f);
    const RenderStats& stats = RenderWorld::Get().stats;
    drawCalls += stats.drawCalls;
    instances += stats.instances;
    triangles += stats.triangles;
  }
  const double frames = static_cast<double>(state.iterations());
  // The software renderer's threads included: steadier than the wall clock on a busy machine.
  state.counters["cpu_ms"] = 1000 * (ProcessCpuSeconds() - cpuStart) / frames;
  state.counters["draw_calls"] = drawCalls / frames;
  state.counters["instances"] = instances / frames;
  state.counters["triangles"] = triangles / frames;
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

// One engine and window for a case; `setup` loads what is measured.
void InWindow(benchmark::State& state, long long undrawnFrames, const std::function<void()>& setup,
              const std::function<void(Engine&)>& measure) {
  if (!HasDisplay(state)) return;
  Log::SetQuiet(true);
  EngineConfig config;
  config.headless = false;
  config.seeded = true;
  config.seed = 1;
  Engine engine(config);
  std::string error;
  WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.drawFromFrame = undrawnFrames;
  auto window = GameWindow::Open(engine, options, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  setup();
  measure(engine);
  Log::SetQuiet(false);
}

// A round as the game plays it: 14 bots and the autopiloted player.
void BM_MapFrame(benchmark::State& state) {
  const int scene = static_cast<int>(state.range(0));
  const bool low = state.range(1) != 0;
  state.SetLabel(low ? "low" : "normal");
  bench::ScratchDir data("wr_render_bench_map");
  Storage::SetDataDir(data.path().string());
  Prefs::Reload();
  StageMatchServices services;
  MatchServices::Install(&services);
  AutoPilot::SetEnabled(true);
  InWindow(
      state, kSettleFrames,
      [&] {
        Instantiate("StageManager");
        StageManager::Instance->StartRoutine(StageManager::Instance->Init());
        SceneManager::LoadSceneNow(scene);
      },
      [&](Engine& engine) {
        UseGraphics(low);
        MeasureFrames(state, engine, kSettleFrames + kDrawnWarmUp);
      });
  UseGraphics(false);
  AutoPilot::SetEnabled(false);
  MatchServices::Install(nullptr);
  Storage::SetDataDir("");
  Prefs::Reload();
}

void EveryMapBothModes(benchmark::internal::Benchmark* b) {
  for (int scene = 1; scene <= 18; ++scene)
    for (int low : {0, 1}) b->Args({scene, low});
}
BENCHMARK(BM_MapFrame)
    ->Apply(EveryMapBothModes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(90);

// A returning player's home screen: mostly interface, so its draw calls show the batching.
void BM_HomeScreenFrame(benchmark::State& state) {
  bench::ScratchDir data("wr_render_bench_home");
  if (!bench::PrepareReturningPlayer(data.path())) {
    state.SkipWithError("the first launch did not write a save");
    return;
  }
  Storage::SetDataDir(data.path().string());
  Prefs::Reload();
  InWindow(
      state, kSettleFrames, [] { SceneManager::LoadSceneNow(0); },
      [&](Engine& engine) { MeasureFrames(state, engine, kSettleFrames + kDrawnWarmUp); });
  Storage::SetDataDir("");
  Prefs::Reload();
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

void Crowd() {
  const Vec4 colours[] = {ColorHex(0xFF6F91), ColorHex(0x5CC8FF), ColorHex(0xFFD23F), ColorHex(0x7CE07C),
                          ColorHex(0xB28DFF)};
  for (int i = 0; i < 50; ++i) {
    GameObject* bean = Instantiate(
        "BeanCharacter", {static_cast<float>(i % 10) * 1.6f - 7, 0, 3 + static_cast<float>(i / 10) * 1.8f});
    BeanSkin skin;
    skin.color = colours[i % 5];
    skin.pattern = static_cast<Pattern>(i % 4);
    skin.accessory = static_cast<BeanAccessory>(i % 7);
    ApplyBeanSkin(*bean, skin);
  }
  const auto box = MeshLibrary::RoundedBox({1, 1, 1}, 0.1f);
  std::shared_ptr<Material> materials[5];
  for (int i = 0; i < 5; ++i) materials[i] = Material::Make(colours[i]);
  for (int i = 0; i < 500; ++i) {
    GameObject* o = GameObject::Create("Box");
    o->transform().SetPosition({static_cast<float>(i % 25) * 1.7f - 20, 0.5f + static_cast<float>(i % 3),
                                12 + static_cast<float>(i / 25) * 1.7f});
    o->AddComponent<MeshRenderer>(box, materials[i % 5]);
  }
}

void BM_DemoFrameCrowded(benchmark::State& state) {
  InWindow(
      state, 0,
      [] {
        SceneManager::LoadSceneNow(SceneManager::SceneNumber("DEMO"));
        Crowd();
      },
      [&](Engine& engine) { MeasureFrames(state, engine, kDrawnWarmUp); });
}
BENCHMARK(BM_DemoFrameCrowded)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace render_bench
}  // namespace wr
