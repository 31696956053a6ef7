/*
 * Produces one sample per call from a phase kept in [0, 1), reading the phase before advancing it
 * so that the first sample uses phase 0.
 */
#include "content/sounds/Oscillator.h"

#include <cmath>
#include <numbers>

#include "platform/audio/Audio.h"

namespace wr::synth {

float Oscillator::Next(float hz) {
  float p = static_cast<float>(phase_);
  phase_ += double(hz) / AudioClip::kSampleRate;
  phase_ -= std::floor(phase_);
  switch (wave_) {
    case Waveform::Sine:
      return std::sin(2 * std::numbers::pi_v<float> * p);
    case Waveform::Square:
      return p < duty_ ? 1.f : -1.f;
    case Waveform::Saw:
      return 2 * p - 1;
    case Waveform::Triangle:
      return p < 0.25f ? 4 * p : p < 0.75f ? 2 - 4 * p : 4 * p - 4;
    case Waveform::Noise:
      // Xorshift needs a non-zero state and keeps it non-zero; the frequency plays no part in
      // noise.
      noise_ ^= noise_ << 13;
      noise_ ^= noise_ >> 17;
      noise_ ^= noise_ << 5;
      return static_cast<float>(noise_) / 2147483648.f - 1.f;
  }
  return 0;
}

}  // namespace wr::synth
