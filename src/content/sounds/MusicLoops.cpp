/*
 * Composes the looping background tracks as step patterns and registers them by name. Each Song
 * keeps the default four bars, 32 eighth-note steps in total, so one-bar drum patterns of 8 tokens
 * play four times, and note tails running past the end wrap to the start. Rendering waits until
 * SongClip's lazy mix runs.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/Song.h"
#include "content/sounds/SoundLibrary.h"

namespace wr::synth {
namespace {

using namespace instruments;

// Four bars of eighth notes each; the chord changes once a bar.
Song Home() {
  // Steps last 60 / 112 / 2 = 0.268 s, so the loop runs about 8.57 s.
  Song s{.bpm = 112};
  s.parts = {
      {kBass, "C2 - C3 . G2 - C3 . | A1 - A2 . E2 - A2 . | F1 - F2 . C2 - F2 . | G1 - G2 . D2 - B1 ."},
      {kPad,
       "C4+E4+G4 - - - - - - - | A3+C4+E4 - - - - - - - | F3+A3+C4 - - - - - - - | G3+B3+D4 - - - - - - -"},
      {kLead, "E5 . G5 . C6 - B5 A5 | A5 - E5 - C5 - . . | F5 . A5 . C6 - A5 F5 | G5 - - - D5 - . ."},
      {kKick, "x . . . x . . ."},
      {kSnare, ". . x . . . x ."},
      {kHat, ". x . x . x . x"},
  };
  return s;
}

Song Race() {
  Song s{.bpm = 140};
  // Adjacent literals join with nothing between them, so the space at a seam matters: without it
  // the last two bass notes would fuse into "F#2A2", which NoteHz reads as F#2, leaving 31 tokens
  // for 32 steps.
  s.parts = {
      {kBass,
       "G2 G2 G3 G2 D3 G2 G3 D3 | E2 E2 E3 E2 B2 E2 E3 B2 | C2 C2 C3 C2 G2 C2 C3 G2 | D2 D2 D3 D2 A2 D2 F#2 "
       "A2"},
      {kPluck,
       ". G4+B4+D5 . G4+B4+D5 . G4+B4+D5 . G4+B4+D5 | . E4+G4+B4 . E4+G4+B4 . E4+G4+B4 . E4+G4+B4 |"
       " . C4+E4+G4 . C4+E4+G4 . C4+E4+G4 . C4+E4+G4 | . D4+F#4+A4 . D4+F#4+A4 . D4+F#4+A4 . D4+F#4+A4"},
      {kLead, "D5 G5 B5 - A5 G5 E5 - | G5 - E5 D5 B4 - D5 - | E5 G5 C6 - B5 A5 G5 - | F#5 - A5 - D6 - - ."},
      {kKick, "x . x . x . x ."},
      {kSnare, ". . x . . . x x"},
      {kHat, "x x x x x x x x", 0.7f},
  };
  return s;
}

Song Battle() {
  // Every bass step is a fresh note, held for 0.2 * 0.85 = 0.17 s before its release.
  Song s{.bpm = 150};
  s.parts = {
      {kGrowlBass,
       "D2 D2 D3 D2 C3 D2 A2 D2 | Bb1 Bb1 Bb2 Bb1 A2 Bb1 F2 Bb1 | C2 C2 C3 C2 G2 C2 E2 C2 |"
       " A1 A1 A2 A1 E2 A1 C#2 E2"},
      {kPad,
       "D4+F4+A4 - - - - - - - | Bb3+D4+F4 - - - - - - - | C4+E4+G4 - - - - - - - | A3+C#4+E4 - - - - - - -"},
      {kLead, "D5 - F5 - A5 - G5 F5 | F5 - D5 - Bb4 - . . | E5 - G5 - C6 - Bb5 A5 | A5 - - - C#5 - E5 ."},
      {kKick, "x . . x x . . ."},
      {kSnare, ". . x . . . x ."},
      {kHat, "x x x x x x x x", 0.8f},
  };
  return s;
}

Song Party() {
  // Counting steps from 0, bass and kick take the even ones, pluck and hat the odd ones, so the
  // two pairs alternate.
  Song s{.bpm = 128};
  s.parts = {
      {kBass, "F2 . F3 . F2 . F3 . | D2 . D3 . D2 . D3 . | Bb1 . Bb2 . Bb1 . Bb2 . | C2 . C3 . C2 . E2 ."},
      {kPluck,
       ". F4+A4+C5 . F4+A4+C5 . F4+A4+C5 . F4+A4+C5 | . D4+F4+A4 . D4+F4+A4 . D4+F4+A4 . D4+F4+A4 |"
       " . Bb3+D4+F4 . Bb3+D4+F4 . Bb3+D4+F4 . Bb3+D4+F4 | . C4+E4+G4 . C4+E4+G4 . C4+E4+G4 . C4+E4+G4"},
      {kLead, "C5 F5 A5 F5 C6 - A5 - | A5 F5 D5 F5 A5 - F5 - | Bb5 - A5 - G5 - F5 - | G5 - - - E5 - C5 ."},
      {kKick, "x . x . x . x ."},
      {kSnare, ". . x . . . x ."},
      {kHat, ". x . x . x . x"},
  };
  return s;
}

}  // namespace

void AddMusic(SoundLibrary::Sounds& into) {
  // The 0.7 peak puts music below the jingles and effects, which use the default 0.8.
  into["music_home"] = SongClip("music_home", Home(), 0.7f);
  into["music_race"] = SongClip("music_race", Race(), 0.7f);
  into["music_battle"] = SongClip("music_battle", Battle(), 0.7f);
  into["music_party"] = SongClip("music_party", Party(), 0.7f);
}

}  // namespace wr::synth
