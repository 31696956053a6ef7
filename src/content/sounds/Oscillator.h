#pragma once
#include <cstdint>

namespace wr::synth {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// A free-running oscillator; every waveform but the square and the saw starts at zero, and
// noise is a fixed pseudo-random sequence so sounds come out the same on every start.
class Oscillator {
 public:
  explicit Oscillator(Waveform wave, float duty = 0.5f) : wave_(wave), duty_(duty) {}
  // Next sample in [-1, 1] at frequency `hz`.
  float Next(float hz);

 private:
  Waveform wave_;
  float duty_;
  double phase_ = 0;
  std::uint32_t noise_ = 0x9E3779B9u;
};

}  // namespace wr::synth
