/*
 * Computes a note's loudness: the attack-decay-sustain curve while held, then a linear fade from
 * the level reached.
 */
#include "content/sounds/Envelope.h"

#include <algorithm>

namespace wr::synth {
namespace {
// A zero attack or decay skips its branch, so neither division meets a zero.
float Held(const Envelope& e, float t) {
  if (t < e.attack) return t / e.attack;
  if (t < e.attack + e.decay) return 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
  return e.sustain;
}
}  // namespace

// With the defaults and held 0.03, release starts at 0.85 and has halved to 0.425 at t = 0.07.
float Envelope::At(float t, float held) const {
  if (t < 0) return 0;
  if (t < held) return Held(*this, t);
  if (release <= 0) return 0;
  return Held(*this, held) * std::max(0.f, 1 - (t - held) / release);
}

}  // namespace wr::synth
