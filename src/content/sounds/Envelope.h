#pragma once

namespace wr::synth {

// Attack-decay-sustain-release loudness, in seconds (sustain is a level, 0..1). A note held
// for `held` seconds then releases from wherever the envelope was.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.08f;

  float At(float t, float held) const;
  float Length(float held) const { return held + release; }
};

}  // namespace wr::synth
