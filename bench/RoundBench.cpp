// One whole autoplayed round on each built map (14 bots and the autopiloted player), headless,
// per iteration: how much faster than real time it runs, where a frame's time goes, peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "frontend/StageManager.h"
#include "frontend/StageMatchServices.h"
#include "match/AutoPilot.h"
#include "match/GameManager.h"
#include "match/RoundResult.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Storage.h"

namespace wr {
namespace {

// CPU time of this thread: what one core spends, whatever else the machine is running.
struct CpuClock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<CpuClock>;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
  }
};
using Clock = CpuClock;
constexpr long long kFrameLimit = 60LL * 60 * 5;  // a round that never ends stops here

// CPU time spent inside one engine stage, measured by a hook at its very start and one at
// its very end.
class StageTimer {
 public:
  StageTimer(Engine& engine, EngineStage stage) {
    engine.AddStageHook(
        stage, [this](float) { start_ = Clock::now(); }, -1000000);
    engine.AddStageHook(
        stage, [this](float) { total_ += Clock::now() - start_; }, 1000000);
  }
  double seconds() const { return std::chrono::duration<double>(total_).count(); }

 private:
  Clock::time_point start_;
  Clock::duration total_{};
};

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

struct RoundRun {
  double cpuSeconds = 0, physicsSeconds = 0, animationSeconds = 0, tweenSeconds = 0;
  double simulatedSeconds = 0;
  long long frames = 0;
  bool finished = false;
};

// With `pvp` the round is a PvP run's first: 49 bots and the player, 40 go through.
RoundRun PlayOneRound(int scene, int seed, bool pvp) {
  EngineConfig config;
  config.headless = true;
  config.seeded = true;
  config.seed = static_cast<unsigned>(seed);
  Engine engine(config);
  InstallNullRenderer(engine);  // as a headless run of the game
  StageMatchServices services;
  MatchServices::Install(&services);
  AutoPilot::SetEnabled(true);
  StageTimer physics(engine, EngineStage::Physics), animation(engine, EngineStage::Animation),
      tween(engine, EngineStage::Tween);

  RoundRun run;
  std::optional<RoundResult> result;
  RoundResult::SetListener([&](const RoundResult& r) { result = r; });
  Instantiate("StageManager");  // the persistent front end and its save
  StageManager::Instance->StartRoutine(StageManager::Instance->Init());
  StageManager::Instance->pvpManager.isPvpActive = pvp;
  SceneManager::LoadSceneNow(scene);

  Clock::time_point start = Clock::now();
  while (!result && run.frames < kFrameLimit) {
    engine.Step(1.f / 60.f);
    ++run.frames;
  }
  run.cpuSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.physicsSeconds = physics.seconds();
  run.animationSeconds = animation.seconds();
  run.tweenSeconds = tween.seconds();
  run.simulatedSeconds = static_cast<double>(run.frames) / 60.0;
  run.finished = result.has_value();

  RoundResult::SetListener(nullptr);
  AutoPilot::SetEnabled(false);
  MatchServices::Install(nullptr);
  return run;
}

// A data directory of its own, so the bench never touches a real save.
class ScratchDataDir {
 public:
  ScratchDataDir() : dir_(std::filesystem::temp_directory_path() / "wr_round_bench") {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Storage::SetDataDir(dir_.string());
    Prefs::Reload();
  }
  ~ScratchDataDir() {
    Storage::SetDataDir("");
    Prefs::Reload();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
};

void PlayRounds(benchmark::State& state, int scene, bool pvp) {
  Log::SetQuiet(true);
  ScratchDataDir data;
  RoundRun total;
  int seed = 1;
  for (auto _ : state) {
    RoundRun r = PlayOneRound(scene, seed++, pvp);
    if (!r.finished) state.SkipWithError("the round did not end");
    total.cpuSeconds += r.cpuSeconds;
    total.physicsSeconds += r.physicsSeconds;
    total.animationSeconds += r.animationSeconds;
    total.tweenSeconds += r.tweenSeconds;
    total.simulatedSeconds += r.simulatedSeconds;
    total.frames += r.frames;
  }
  double frames = static_cast<double>(total.frames);
  double logic = total.cpuSeconds - total.physicsSeconds - total.animationSeconds - total.tweenSeconds;
  state.counters["realtime_factor"] = total.simulatedSeconds / total.cpuSeconds;
  state.counters["frames_per_round"] = frames / static_cast<double>(state.iterations());
  state.counters["frame_us"] = 1e6 * total.cpuSeconds / frames;
  state.counters["physics_us"] = 1e6 * total.physicsSeconds / frames;
  state.counters["animation_us"] = 1e6 * total.animationSeconds / frames;
  state.counters["tween_us"] = 1e6 * total.tweenSeconds / frames;
  // Everything else: components' updates (bot brains, navigation agents steering their
  // bodies, the match), routines, the UI and the scene loads.
  state.counters["logic_nav_us"] = 1e6 * logic / frames;
  state.counters["peak_rss_MB"] = PeakMegabytes();
}
void BM_AutoplayRound(benchmark::State& state, int scene) { PlayRounds(state, scene, false); }
// The first round of a PvP run: fifty participants on the run's opening map.
void BM_PvpRound(benchmark::State& state, int scene) { PlayRounds(state, scene, true); }

BENCHMARK_CAPTURE(BM_AutoplayRound, Map12, 12)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map14, 14)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map02, 2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map03, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map05, 5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map04, 4)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map06, 6)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map08, 8)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map07, 7)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map09, 9)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map13, 13)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map15, 15)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map10, 10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map11, 11)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map16, 16)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map17, 17)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplayRound, Map18, 18)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PvpRound, Map07Fifty, 7)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace wr
