#pragma once

namespace wr::synth {

// One-pole filter: a gentle 6 dB/octave slope, enough to soften a square or to thin out noise.
// The cutoff may change every sample (sweeps).
class Filter {
 public:
  enum class Kind { LowPass, HighPass };
  Filter(Kind kind, float cutoffHz) : kind_(kind) { SetCutoff(cutoffHz); }
  void SetCutoff(float hz);
  float Process(float x);

 private:
  Kind kind_;
  float alpha_ = 1;
  float low_ = 0;
};

}  // namespace wr::synth
