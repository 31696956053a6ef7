#include "content/sounds/Song.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace wr::synth {
namespace {

struct Note {
  int step;
  int length = 1;
  std::vector<float> hz;  // empty: the instrument's own pitch
};

std::vector<std::string> Tokens(const std::string& pattern) {
  std::vector<std::string> out;
  std::istringstream in(pattern);
  for (std::string t; in >> t;)
    if (t != "|") out.push_back(t);
  return out;
}

std::vector<float> Chord(const std::string& token) {
  std::vector<float> hz;
  std::size_t start = 0;
  while (start <= token.size()) {
    std::size_t plus = token.find('+', start);
    hz.push_back(NoteHz(token.substr(start, plus - start)));
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return hz;
}

// The notes of a part over the whole song, its pattern repeated as often as needed.
std::vector<Note> Notes(const Part& part, int steps) {
  std::vector<std::string> tokens = Tokens(part.pattern);
  if (tokens.empty()) return {};
  std::vector<Note> notes;
  bool open = false;  // the last note may still be held
  for (int s = 0; s < steps; ++s) {
    const std::string& t = tokens[s % tokens.size()];
    if (t == "-") {
      if (open) ++notes.back().length;
    } else if (t == ".") {
      open = false;
    } else {
      notes.push_back({s, 1, t == "x" ? std::vector<float>{} : Chord(t)});
      open = true;
    }
  }
  return notes;
}

}  // namespace

float NoteHz(const std::string& note) {
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') throw std::invalid_argument("bad note " + note);
  int semitone = kSemitone[note[0] - 'A'];
  std::size_t i = 1;
  if (note[i] == '#')
    ++semitone, ++i;
  else if (note[i] == 'b')
    --semitone, ++i;
  if (i >= note.size() || !std::isdigit(static_cast<unsigned char>(note[i])))
    throw std::invalid_argument("bad note " + note);
  int octave = std::stoi(note.substr(i));
  int midi = 12 * (octave + 1) + semitone;
  return 440.f * std::exp2((midi - 69) / 12.f);
}

Mixdown Perform(const Song& song) {
  float step = song.stepSeconds();
  Mixdown mix(song.seconds(), song.loops);
  for (const Part& part : song.parts)
    for (const Note& n : Notes(part, song.steps())) {
      // Notes let go a little before their last step ends, so repeated notes stay distinct.
      // Drums keep their own length.
      Tone held = n.hz.empty() ? part.instrument : part.instrument.For(n.length * step * 0.85f);
      float at = n.step * step;
      if (n.hz.empty()) mix.Add(Render(held), at, part.gain);
      for (float hz : n.hz) mix.Add(Render(held.At(hz)), at, part.gain / std::sqrt(float(n.hz.size())));
    }
  return mix;
}

std::shared_ptr<AudioClip> SongClip(std::string name, Song song, float peak) {
  const bool loops = song.loops;
  const float seconds = song.seconds();
  return LazyClip(
      std::move(name), [song = std::move(song)] { return Perform(song); }, loops, peak, seconds);
}

}  // namespace wr::synth
