/*
 * Sums rendered sounds into a float buffer and turns it into 16-bit samples, either at once or
 * when a lazy clip is mixed. Nothing is clipped while mixing, because scaling to the peak happens
 * once, at the end; gains therefore set only the balance between layers.
 */
#include "content/sounds/Mixdown.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"

namespace wr::synth {

Mixdown::Mixdown(float seconds, bool loops) : samples_(SampleCount(seconds)), loops_(loops) {}

std::size_t Mixdown::SampleCount(float seconds) {
  return static_cast<std::size_t>(std::lround(seconds * AudioClip::kSampleRate));
}

float Mixdown::seconds() const { return float(samples_.size()) / AudioClip::kSampleRate; }

void Mixdown::Add(const std::vector<float>& sound, float at, float gain) {
  if (samples_.empty()) return;
  std::size_t n = samples_.size();
  std::size_t start = static_cast<std::size_t>(std::lround(std::max(0.f, at) * AudioClip::kSampleRate));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    std::size_t j = start + i;
    // With 10 samples and a start of 8, a looping buffer puts a 5-sample sound at 8, 9, 0, 1, 2;
    // otherwise the last three are dropped.
    if (j >= n) {
      if (!loops_) break;
      j %= n;
    }
    samples_[j] += sound[i] * gain;
  }
}

std::vector<short> Mixdown::ToSamples(float peak) const {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // Silence gets scale 0 instead of a division by zero. The peak must not exceed 1, or the loudest
  // samples no longer fit a short.
  float scale = loudest > 0 ? peak * 32767 / loudest : 0;
  std::vector<short> pcm(samples_.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<short>(std::lround(samples_[i] * scale));
  return pcm;
}

std::shared_ptr<AudioClip> Mixdown::ToClip(std::string name, float peak) const {
  return std::make_shared<AudioClip>(std::move(name), ToSamples(peak), loops_);
}

std::shared_ptr<AudioClip> LazyClip(std::string name, std::function<Mixdown()> mix, bool loops, float peak,
                                    std::optional<float> seconds) {
  std::optional<std::size_t> count;
  // Rounded by the same function as the buffer, so the announced and mixed lengths agree.
  if (seconds) count = Mixdown::SampleCount(*seconds);
  return std::make_shared<AudioClip>(
      std::move(name), [mix = std::move(mix), peak] { return mix().ToSamples(peak); }, loops, count);
}

}  // namespace wr::synth
