/*
 * Builds the short effects from one or more layered tones and registers them by name. A builder
 * makes a Mixdown of fixed length, adds tones at start times in seconds and returns it; whatever
 * rings past that length is cut. The builders run only when a clip is mixed, and each result is
 * scaled to the same peak, so a gain matters only relative to the other layers of its effect.
 */
#include "content/sounds/Song.h"
#include "content/sounds/SoundLibrary.h"

namespace wr::synth {
namespace {

using W = Waveform;
using E = Envelope;

Mixdown Click() {
  Mixdown m(0.08f);
  m.Add({.wave = W::Square,
         .hz = 1100,
         .endHz = 800,
         .seconds = 0.02f,
         .envelope = E{0.001f, 0.015f, 0.3f, 0.03f},
         .gain = 0.5f,
         .lowPass = 5000},
        0);
  m.Add({.wave = W::Sine,
         .hz = 2200,
         .seconds = 0.005f,
         .envelope = E{0.001f, 0.01f, 0.f, 0.01f},
         .gain = 0.3f},
        0);
  return m;
}

Mixdown Tick() {
  Mixdown m(0.1f);
  m.Add(
      {.wave = W::Sine, .hz = 1000, .seconds = 0.01f, .envelope = E{0.001f, 0.04f, 0.f, 0.02f}, .gain = 0.6f},
      0);
  m.Add({.wave = W::Triangle,
         .hz = 2000,
         .seconds = 0.005f,
         .envelope = E{0.001f, 0.02f, 0.f, 0.01f},
         .gain = 0.2f},
        0);
  return m;
}

// With a single layer, the gain of 0.4 is cancelled by the final scaling; only pitch, envelope,
// duty and filter shape the result.
Mixdown JumpSound() {
  Mixdown m(0.22f);
  m.Add({.wave = W::Square,
         .hz = 320,
         .endHz = 760,
         .seconds = 0.12f,
         .envelope = E{0.005f, 0.05f, 0.6f, 0.06f},
         .gain = 0.4f,
         .duty = 0.25f,
         .lowPass = 3000},
        0);
  return m;
}

// A thump: a short noise burst over a falling sine.
Mixdown Thump(float seconds, float noiseCutoff, float fromHz, float toHz) {
  // The tones keep their own timing, so `seconds` changes only where the tail is cut, not how fast
  // the pitch falls.
  Mixdown m(seconds);
  m.Add({.wave = W::Noise,
         .seconds = 0.03f,
         .envelope = E{0.001f, 0.1f, 0.f, 0.06f},
         .gain = 0.6f,
         .lowPass = noiseCutoff,
         .lowPassEnd = 300},
        0);
  m.Add({.wave = W::Sine,
         .hz = fromHz,
         .endHz = toHz,
         .seconds = 0.06f,
         .envelope = E{0.001f, 0.1f, 0.3f, 0.08f},
         .gain = 0.8f},
        0);
  return m;
}

Mixdown ShootSound() {
  Mixdown m(0.25f);
  m.Add({.wave = W::Noise,
         .seconds = 0.03f,
         .envelope = E{0.001f, 0.1f, 0.f, 0.06f},
         .gain = 0.5f,
         .lowPass = 6000,
         .lowPassEnd = 800,
         .highPass = 600},
        0);
  m.Add({.wave = W::Square,
         .hz = 900,
         .endHz = 150,
         .seconds = 0.08f,
         .envelope = E{0.001f, 0.05f, 0.4f, 0.05f},
         .gain = 0.35f,
         .lowPass = 2500},
        0);
  return m;
}

Mixdown Pop(float fromHz, float toHz) {
  Mixdown m(0.16f);
  Tone pop{.wave = W::Sine,
           .hz = fromHz,
           .endHz = toHz,
           .seconds = 0.06f,
           .envelope = E{0.003f, 0.03f, 0.7f, 0.05f},
           .gain = 0.6f};
  m.Add(pop, 0);
  // At moves the whole slide: for 400 to 900 Hz this layer runs from 800 to 1800. It is rendered
  // by hand because the Tone overload of Add takes no gain.
  m.Add(Render(pop.At(fromHz * 2)), 0, 0.3f);
  return m;
}

Mixdown Coin() {
  Mixdown m(0.45f);
  Tone tone{.wave = W::Square,
            .seconds = 0.06f,
            .envelope = E{0.002f, 0.02f, 0.8f, 0.01f},
            .gain = 0.3f,
            .lowPass = 6000};
  m.Add(tone.At(NoteHz("B5")), 0);
  Tone ring = tone.For(0.05f);
  ring.envelope = {0.002f, 0.05f, 0.6f, 0.3f};
  m.Add(ring.At(NoteHz("E6")), 0.07f);
  return m;
}

// Notes one after another, every `gap` seconds, ringing out.
Mixdown Arpeggio(float seconds, const Tone& voice, std::initializer_list<const char*> notes, float gap) {
  // `seconds` must cover the last start plus its ring: four notes 0.06 s apart start at 0, 0.06,
  // 0.12 and 0.18 s, and their tails may overlap.
  Mixdown m(seconds);
  float at = 0;
  for (const char* n : notes) {
    m.Add(voice.At(NoteHz(n)), at);
    at += gap;
  }
  return m;
}

Mixdown RewardShown() {
  Tone bell{.wave = W::Triangle, .seconds = 0.05f, .envelope = E{0.002f, 0.05f, 0.5f, 0.25f}, .gain = 0.4f};
  return Arpeggio(0.6f, bell, {"C6", "E6", "G6", "C7"}, 0.06f);
}

Mixdown Reward() {
  Tone voice{.wave = W::Square,
             .seconds = 0.06f,
             .envelope = E{0.002f, 0.05f, 0.6f, 0.15f},
             .gain = 0.25f,
             .duty = 0.25f,
             .lowPass = 4000};
  Mixdown m = Arpeggio(1.f, voice, {"G5", "C6", "E6", "G6"}, 0.06f);
  // The run's last note starts at 0.18 s, so the chord at 0.26 s follows it. Its three notes sound
  // together, each at a gain of 0.25 * 0.6 = 0.15.
  Tone chord = voice.For(0.2f);
  chord.envelope.release = 0.4f;
  for (const char* n : {"C6", "E6", "G6"}) m.Add(Render(chord.At(NoteHz(n))), 0.26f, 0.6f);
  return m;
}

Mixdown Unlock() {
  // Pitch and brightness climb together, and the chimes start at 0.5 s, just after the sweep's
  // 0.45 s hold.
  Mixdown m(1.3f);
  m.Add({.wave = W::Saw,
         .hz = 200,
         .endHz = 1200,
         .seconds = 0.45f,
         .envelope = E{0.05f, 0.1f, 0.8f, 0.05f},
         .gain = 0.25f,
         .lowPass = 800,
         .lowPassEnd = 6000},
        0);
  Tone chime{.wave = W::Triangle, .seconds = 0.05f, .envelope = E{0.002f, 0.1f, 0.5f, 0.6f}, .gain = 0.5f};
  m.Add(chime.At(NoteHz("C7")), 0.5f);
  m.Add(chime.At(NoteHz("E7")), 0.56f);
  m.Add(chime.At(NoteHz("G7")), 0.62f);
  return m;
}

Mixdown RoundOver() {
  Tone brass{.wave = W::Saw,
             .seconds = 0.1f,
             .envelope = E{0.02f, 0.08f, 0.7f, 0.1f},
             .gain = 0.4f,
             .lowPass = 2500,
             .vibratoHz = 5.5f,
             .vibratoSemitones = 0.2f};
  Mixdown m(0.9f);
  m.Add(brass.At(NoteHz("G4")), 0);
  // At 0.6 each, the gains of the three notes add up to 0.72 against the single G4's 0.4, instead
  // of 1.2.
  for (const char* n : {"C5", "E5", "G5"}) m.Add(Render(brass.For(0.4f).At(NoteHz(n))), 0.14f, 0.6f);
  return m;
}

// The "wah-wah" of a participant going out.
Mixdown Eliminated() {
  Tone wah{.wave = W::Saw,
           .hz = 440,
           .endHz = 220,
           .seconds = 0.25f,
           .envelope = E{0.02f, 0.05f, 0.8f, 0.05f},
           .gain = 0.4f,
           .lowPass = 1500,
           .vibratoHz = 6,
           .vibratoSemitones = 0.5f};
  Mixdown m(0.9f);
  m.Add(wah, 0);
  // At keeps the slide's ratio: 330 Hz falls to 220 * 330 / 440 = 165 Hz, an octave like the first
  // wah, starting 0.07 s after that one's hold ends.
  m.Add(wah.At(330).For(0.35f), 0.32f);
  return m;
}

// Air rushing past: noise whose brightness swells and fades.
Mixdown FallSound() {
  Tone air{.wave = W::Noise,
           .seconds = 0.35f,
           .envelope = E{0.15f, 0.1f, 0.8f, 0.1f},
           .gain = 0.5f,
           .lowPass = 300,
           .lowPassEnd = 2500};
  Mixdown m(0.9f);
  m.Add(air, 0);
  // Add has already rendered the tone, so changing it here leaves the first half as it was. The
  // second half sweeps the cutoff back down and starts as the first one's hold ends, overlapping
  // its release.
  air.lowPass = 2500;
  air.lowPassEnd = 250;
  air.envelope = {0.05f, 0.1f, 0.8f, 0.25f};
  m.Add(air, 0.35f);
  return m;
}

Mixdown Explosion() {
  Mixdown m(1.f);
  m.Add({.wave = W::Noise,
         .seconds = 0.1f,
         .envelope = E{0.002f, 0.6f, 0.f, 0.3f},
         .gain = 1.f,
         .lowPass = 1200,
         .lowPassEnd = 150},
        0);
  // Carries the low end while the noise above it dulls, its cutoff closing from 1200 to 150 Hz.
  m.Add({.wave = W::Sine,
         .hz = 90,
         .endHz = 35,
         .seconds = 0.15f,
         .envelope = E{0.002f, 0.3f, 0.2f, 0.3f},
         .gain = 0.8f},
        0);
  return m;
}

}  // namespace

void AddSoundEffects(SoundLibrary::Sounds& into) {
  auto add = [&](const char* name, std::function<Mixdown()> mix) {
    // No length is passed, unlike in SongClip, so LazyClip hands the clip no sample count in
    // advance. The name serves as both map key and clip name.
    into[name] = LazyClip(name, std::move(mix), false);
  };
  add("click", Click);
  add("tick", Tick);
  add("jump", JumpSound);
  add("push", [] { return Thump(0.3f, 1800, 180, 55); });
  add("punch", [] { return Thump(0.2f, 2500, 140, 50); });
  add("shoot", ShootSound);
  add("grab", [] { return Pop(400, 900); });
  add("release", [] { return Pop(900, 380); });
  add("coin", Coin);
  add("reward_shown", RewardShown);
  add("reward", Reward);
  add("unlock", Unlock);
  add("round_over", RoundOver);
  add("eliminated", Eliminated);
  add("fall", FallSound);
  add("explosion", Explosion);
}

}  // namespace wr::synth
