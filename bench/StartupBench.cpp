// The game's launch as a player meets it, in a real window (needs DISPLAY): the time from
// starting the process to its first drawn frame, and the peak memory of a window run played
// in real time, every frame drawn, through the first round of a PvP run (fifty participants).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "WobbleProcess.h"

namespace wr::startup_bench {

// What the window logs once its first frame is on screen.
constexpr const char* kFirstFrameLine = "First frame drawn";
// What a PvP run prints when its first round has ended.
constexpr const char* kFirstPvpRoundLine = "\"pvpRound\":1";
// A frame limit the first round ends well within (it takes about 1,500 frames).
constexpr const char* kPastFirstPvpRound = "20000";

bool ReturningPlayer(benchmark::State& state, const bench::ScratchDir& data) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under X (e.g. Xvfb :99 & DISPLAY=:99) to measure the launch");
    return false;
  }
  if (bench::PrepareReturningPlayer(data.path())) return true;
  state.SkipWithError("the first launch did not write a save");
  return false;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
  bench::ScratchDir data("wr_startup_bench_launch");
  if (!ReturningPlayer(state, data)) return;
  double toFrame = 0, toExit = 0, peak = 0;
  for (auto _ : state) {
    const bench::WobbleRun run =
        bench::RunWobble({"--data-dir", data.path().string(), "--frames", "1"}, kFirstFrameLine);
    if (!run.ok || run.secondsToLine < 0) {
      state.SkipWithError("the game did not draw its first frame");
      return;
    }
    state.SetIterationTime(run.secondsToLine);
    toFrame += run.secondsToLine;
    toExit += run.seconds;
    peak = std::max(peak, run.peakMegabytes);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_frame_ms"] = 1000 * toFrame / n;
  state.counters["exit_ms"] = 1000 * toExit / n;
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_LaunchToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_PvpRoundPeakMemory(benchmark::State& state) {
  bench::ScratchDir data("wr_startup_bench_pvp");
  if (!ReturningPlayer(state, data)) return;
  double peak = 0;
  for (auto _ : state) {
    const bench::WobbleRun run = bench::RunWobble(
        {"--data-dir", data.path().string(), "--pvp", "--autoplay", "--frames", kPastFirstPvpRound},
        kFirstPvpRoundLine, bench::AtLine::Stop);
    if (!run.ok) {
      state.SkipWithError("the PvP run in a window did not finish its first round");
      return;
    }
    state.SetIterationTime(run.secondsToLine);
    peak = std::max(peak, run.peakMegabytes);
  }
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_PvpRoundPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace wr::startup_bench
