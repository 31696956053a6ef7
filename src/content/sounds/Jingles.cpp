/*
 * Writes the one-shot tunes as step patterns and registers each as a clip. The patterns become
 * Song values at once through one shared helper, while SongClip puts off the rendering, so a
 * malformed note name throws only when its clip is mixed.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/Song.h"
#include "content/sounds/SoundLibrary.h"

namespace wr::synth {
namespace {

using namespace instruments;

// Leaves beatsPerBar at its default of 4, so a song has bars * 4 * stepsPerBeat steps: Intro gets
// 2 * 4 * 2 = 16 steps of 60 / 150 / 2 = 0.2 s and lasts 3.2 + 0.6 = 3.8 s.
Song Jingle(float bpm, int bars, int stepsPerBeat, float tail, std::vector<Part> parts) {
  return Song{.bpm = bpm,
              .stepsPerBeat = stepsPerBeat,
              .bars = bars,
              .loops = false,
              .tail = tail,
              .parts = std::move(parts)};
}

// The round's opening shot: a rising call.
Song Intro() {
  return Jingle(150, 2, 2, 0.6f,
                {{kBrass, "C4 E4 G4 C5 - - G4 C5 | E5 - - - - - - ."},
                 {kPad, "C4+E4+G4 - - - - - - - | C4+E4+G4+C5 - - - - - - ."},
                 {kKick, "x . . . x . . . | x . . . . . . ."},
                 {kCrash, ". . . . . . . . | x . . . . . . ."}});
}

// Count-down start, elimination, round-over banner: a snare roll into a hit.
Song Round() {
  // Four steps a beat make each step 0.125 s; the roll's thirteenth stroke falls at 12 * 0.125 =
  // 1.5 s, together with kick, crash and chord.
  return Jingle(120, 1, 4, 0.9f,
                {{kSnare, "x x x x x x x x x x x x x . . .", 0.8f},
                 {kKick, ". . . . . . . . . . . . x . . ."},
                 {kCrash, ". . . . . . . . . . . . x . . ."},
                 {kBrass, ". . . . . . . . . . . . C4+G4+C5 - - -"}});
}

Song Results() {
  return Jingle(132, 2, 2, 0.8f,
                {{kLead, "G4 C5 E5 G5 E5 C5 E5 G5 | C6 - B5 - C6 - - ."},
                 {kBass, "C2 . G2 . C2 . G2 . | C2 - G1 - C2 - - ."},
                 {kPluck, ". C4+E4+G4 . C4+E4+G4 . C4+E4+G4 . C4+E4+G4 | C4+E4+G4 - - - - - - ."},
                 {kHat, ". x . x . x . x | . . . . . . . ."}});
}

Song Win() {
  return Jingle(140, 2, 2, 1.f,
                {{kBrass, "G4 C5 E5 G5 - E5 G5 - | C6 - - - - - - ."},
                 {kPad, "C4+E4+G4 - - - - - - - | C4+E4+G4+C5 - - - - - - ."},
                 {kKick, "x . . . x . x . | x . . . . . . ."},
                 {kSnare, ". . x . . . x x | x . . . . . . ."},
                 {kCrash, ". . . . . . . . | x . . . . . . ."}});
}

// The sad trombone: three falling steps and a long wobbling last note.
Song LoseJingle() {
  Tone trombone = kBrass;
  trombone.vibratoSemitones = 0.35f;
  // E4 is held for 8 steps, straight across the bar mark: 8 * 0.333 * 0.85 is about 2.27 s before
  // its release.
  return Jingle(90, 2, 2, 0.6f, {{trombone, "G4 - F#4 - F4 - E4 - | - - - - - - . ."}});
}

}  // namespace

void AddJingles(SoundLibrary::Sounds& into) {
  into["jingle_intro"] = SongClip("jingle_intro", Intro());
  into["jingle_round"] = SongClip("jingle_round", Round());
  into["jingle_results"] = SongClip("jingle_results", Results());
  into["win"] = SongClip("win", Win());
  into["lose"] = SongClip("lose", LoseJingle());
}

}  // namespace wr::synth
