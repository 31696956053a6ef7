/*
 * Renders a tone to samples: for each one it works out the pitch from slide and vibrato, draws
 * from the oscillator, filters, then applies gain and envelope.
 */
#include "content/sounds/Tone.h"

#include <cmath>
#include <numbers>

#include "content/sounds/Filter.h"
#include "platform/audio/Audio.h"

namespace wr::synth {

Tone Tone::At(float newHz) const {
  Tone t = *this;
  // A slide from 440 to 220 Hz, moved to 330, ends at 165. An endHz of 0 stays 0, so no slide
  // appears; with a slide, hz must not be zero.
  if (endHz > 0) t.endHz = endHz * newHz / hz;
  t.hz = newHz;
  return t;
}

Tone Tone::For(float newSeconds) const {
  Tone t = *this;
  t.seconds = newSeconds;
  return t;
}

std::vector<float> Render(const Tone& tone) {
  constexpr float kRate = AudioClip::kSampleRate;
  float total = tone.envelope.Length(tone.seconds);
  std::vector<float> out(static_cast<std::size_t>(total * kRate));
  Oscillator osc(tone.wave, tone.duty);
  Filter low(Filter::Kind::LowPass, tone.lowPass > 0 ? tone.lowPass : 20000);
  Filter high(Filter::Kind::HighPass, tone.highPass);
  bool sweep = tone.lowPass > 0 && tone.lowPassEnd > 0;
  float slide = tone.endHz > 0 ? std::log(tone.endHz / tone.hz) : 0;
  float sweepRatio = sweep ? std::log(tone.lowPassEnd / tone.lowPass) : 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = i / kRate;
    // Slide and sweep run over hold and release together, so they near their targets only at the
    // very end.
    float along = t / total;
    // Equal times give equal ratios: from 440 to 220 Hz the midpoint is about 311 Hz, not 330.
    float hz = slide != 0 ? tone.hz * std::exp(slide * along) : tone.hz;
    if (tone.vibratoHz > 0)
      hz *= std::exp2(tone.vibratoSemitones / 12 *
                      std::sin(2 * std::numbers::pi_v<float> * tone.vibratoHz * t));
    // Sweeps only need updating now and then; exp per sample would dominate the cost.
    if (sweep && i % 32 == 0) low.SetCutoff(tone.lowPass * std::exp(sweepRatio * along));
    float x = osc.Next(hz);
    if (tone.lowPass > 0) x = low.Process(x);
    if (tone.highPass > 0) x = high.Process(x);
    out[i] = x * tone.gain * tone.envelope.At(t, tone.seconds);
  }
  return out;
}

}  // namespace wr::synth
