/*
 * Measures the cost of making the game's sounds in code. One benchmark fills a sound library and
 * asks each clip for its samples, the other performs a short four-part song and turns it into a
 * clip.
 */
#include <benchmark/benchmark.h>

#include "content/sounds/Instruments.h"
#include "content/sounds/Song.h"
#include "content/sounds/SoundLibrary.h"

namespace {

// The whole library is built once per process; this measures what that first use costs.
void BM_SynthesizeEveryEffectAndLoop(benchmark::State& state) {
  using namespace wr::synth;
  for (auto _ : state) {
    // A fresh library each pass, so the samples are made again instead of being found ready.
    wr::SoundLibrary::Sounds sounds;
    AddSoundEffects(sounds);
    AddJingles(sounds);
    AddMusic(sounds);
    for (const auto& [name, clip] : sounds)
      benchmark::DoNotOptimize(clip->samples().data());  // made on first use
  }
}
BENCHMARK(BM_SynthesizeEveryEffectAndLoop)->Unit(benchmark::kMillisecond);

void BM_PerformFourBars(benchmark::State& state) {
  using namespace wr::synth;
  Song song{.bpm = 120};
  song.parts = {{instruments::kBass, "C2 - C3 . G2 - C3 ."},
                {instruments::kLead, "E5 G5 C6 - B5 A5 G5 -"},
                {instruments::kKick, "x . . . x . . ."},
                {instruments::kHat, ". x . x . x . x"}};
  // The song is built before the loop, so its setup is not timed.
  for (auto _ : state) benchmark::DoNotOptimize(Perform(song).ToClip("bars"));
}
BENCHMARK(BM_PerformFourBars)->Unit(benchmark::kMillisecond);

}  // namespace
