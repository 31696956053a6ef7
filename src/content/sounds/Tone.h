#pragma once
#include <vector>

#include "content/sounds/Envelope.h"
#include "content/sounds/Oscillator.h"

namespace wr::synth {

// One voice of a sound: an oscillator with an envelope, a pitch slide and optional filters.
struct Tone {
  Waveform wave = Waveform::Sine;
  float hz = 440;
  float endHz = 0;       // pitch at the end of the note (an exponential slide); 0: no slide
  float seconds = 0.2f;  // how long the note is held before its release
  Envelope envelope;
  float gain = 0.5f;
  float duty = 0.5f;  // square waves
  float lowPass = 0;  // Hz, 0: off; sweeps to lowPassEnd when that is set
  float lowPassEnd = 0;
  float highPass = 0;  // Hz, 0: off
  float vibratoHz = 0;
  float vibratoSemitones = 0;

  // The same voice at another pitch (the slide keeps its ratio).
  Tone At(float newHz) const;
  // The same voice held for another time.
  Tone For(float newSeconds) const;
};

// Samples of the tone, release included.
std::vector<float> Render(const Tone& tone);

}  // namespace wr::synth
