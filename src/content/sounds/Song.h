#pragma once
#include <string>
#include <vector>

#include "content/sounds/Mixdown.h"
#include "content/sounds/Tone.h"

namespace wr::synth {

// One instrument's line. The pattern has one token a step: a note ("C4", "F#3", "Bb2"), a
// chord ("C4+E4+G4"), "x" (the instrument's own pitch, for drums), "-" (hold the previous
// note one step longer) or "." (rest); "|" only marks bars for the reader. A pattern shorter
// than the song repeats.
struct Part {
  Tone instrument;
  std::string pattern;
  float gain = 1;
};

struct Song {
  float bpm = 120;
  int stepsPerBeat = 2;
  int beatsPerBar = 4;
  int bars = 4;
  bool loops = true;  // whole bars that run on into their start; otherwise `tail` seconds ring out
  float tail = 0.5f;
  std::vector<Part> parts = {};

  float stepSeconds() const { return 60.f / bpm / float(stepsPerBeat); }
  int steps() const { return bars * beatsPerBar * stepsPerBeat; }
  // The whole bars, and the tail of a song that does not loop.
  float seconds() const {
    const float bars = stepSeconds() * static_cast<float>(steps());
    return loops ? bars : bars + tail;
  }
};

// Frequency of a note name such as "A4" (440 Hz); throws std::invalid_argument on nonsense.
float NoteHz(const std::string& note);
Mixdown Perform(const Song& song);
// The song as a clip, performed the first time it plays.
std::shared_ptr<AudioClip> SongClip(std::string name, Song song, float peak = 0.8f);

}  // namespace wr::synth
