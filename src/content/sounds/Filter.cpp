/*
 * Keeps a running smoothed copy of the signal in low_; low pass returns it, high pass returns the
 * input minus it.
 */
#include "content/sounds/Filter.h"

#include <cmath>
#include <numbers>

#include "platform/audio/Audio.h"

namespace wr::synth {

void Filter::SetCutoff(float hz) {
  alpha_ = 1 - std::exp(-2 * std::numbers::pi_v<float> * hz / AudioClip::kSampleRate);
}

float Filter::Process(float x) {
  low_ += alpha_ * (x - low_);
  return kind_ == Kind::LowPass ? low_ : x - low_;
}

}  // namespace wr::synth
