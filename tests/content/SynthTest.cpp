/*
 * Tests the synthesizer from the bottom up: oscillators make waves, an envelope shapes their
 * level, note names give pitches, a mixdown adds sounds into a clip, and a song plays written
 * patterns through all of these. Expected values are worked out from the definitions, such as
 * counting waves in a second or comparing how long two notes sound. The last test covers clips
 * that put off the work until their samples are wanted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "content/sounds/Envelope.h"
#include "content/sounds/Mixdown.h"
#include "content/sounds/Oscillator.h"
#include "content/sounds/Song.h"
#include "platform/audio/Audio.h"

namespace wr::synth {
namespace {

constexpr int kRate = AudioClip::kSampleRate;

TEST(SynthTest, OscillatorsStayInRangeAtTheirFrequency) {
  for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
    SCOPED_TRACE(int(w));
    Oscillator osc(w);
    int rising = 0;
    float last = osc.Next(220);
    for (int i = 1; i < kRate; ++i) {
      float x = osc.Next(220);
      ASSERT_LE(std::abs(x), 1.f);
      // Each wave crosses zero upwards once, so a second of samples counts the frequency. The
      // tolerance of 1 is for a crossing cut off at either end.
      if (last < 0 && x >= 0) ++rising;
      last = x;
    }
    EXPECT_NEAR(rising, 220, 1);
  }
}

TEST(SynthTest, NoiseIsCenteredAndFillsTheRange) {
  Oscillator noise(Waveform::Noise);
  double sum = 0, peak = 0;
  for (int i = 0; i < kRate; ++i) {
    float x = noise.Next(0);
    sum += x;
    peak = std::max(peak, double(std::abs(x)));
  }
  EXPECT_NEAR(sum / kRate, 0, 0.02);
  EXPECT_GT(peak, 0.95);
  EXPECT_LE(peak, 1.0);
}

TEST(SynthTest, EnvelopeRisesDecaysHoldsAndReleases) {
  Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  struct Row {
    float t, held, level;
  };
  // The envelope rises for 0.1 s, decays for 0.1 s to 0.5 and releases over 0.2 s. At 1.1 s a note
  // held for 1 s is halfway through its release, hence 0.25. A note held for 0.05 s lets go at
  // level 0.5, halfway up its rise, and fades from there.
  const Row rows[] = {
      {0, 1, 0},        {0.05f, 1, 0.5f}, {0.1f, 1, 1},         {0.15f, 1, 0.75f},     {0.5f, 1, 0.5f},
      {1.1f, 1, 0.25f}, {1.2f, 1, 0},     {0.05f, 0.05f, 0.5f}, {0.15f, 0.05f, 0.25f}, {0.25f, 0.05f, 0}};
  for (Row r : rows) EXPECT_NEAR(e.At(r.t, r.held), r.level, 1e-4f) << "t=" << r.t << " held=" << r.held;
}

TEST(SynthTest, NoteNamesGiveEqualTemperedPitches) {
  struct Row {
    const char* note;
    float hz;
  };
  for (Row r : {Row{"A4", 440}, Row{"A3", 220}, Row{"C4", 261.63f}, Row{"Bb3", 233.08f}, Row{"F#5", 739.99f}})
    EXPECT_NEAR(NoteHz(r.note), r.hz, 0.01f) << r.note;
  // A letter outside the scale, a missing octave with and without a sharp, and a missing letter.
  for (const char* bad : {"H4", "C", "C#", "4"}) EXPECT_THROW(NoteHz(bad), std::invalid_argument) << bad;
}

TEST(SynthTest, LoopingMixdownWrapsItsOverhangToTheStart) {
  std::vector<float> burst(kRate / 10, 0.5f);
  for (bool loops : {false, true}) {
    Mixdown m(1.f, loops);
    // A burst of 0.1 s placed at 0.95 s runs 0.05 s past the end of the one-second mix. Looping,
    // that part lands at the start, where the sample at 0.01 s picks it up; otherwise the start
    // stays silent.
    m.Add(burst, 0.95f);
    auto clip = m.ToClip("burst");
    EXPECT_EQ(clip->samples()[kRate / 100] != 0, loops);
    EXPECT_NE(clip->samples().back(), 0);
  }
}

// Index of the last sample louder than 1% of full scale.
std::size_t SoundingUntil(const std::vector<short>& s) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (std::abs(s[i]) > 327) last = i;
  return last;
}

TEST(SynthTest, PatternHoldsRestsAndWholeBars) {
  Tone organ{.wave = Waveform::Sine, .envelope = {0.001f, 0.01f, 1.f, 0.01f}};
  Song song{.bpm = 120, .bars = 1, .loops = false, .tail = 0.1f};
  // Eight steps fill a bar, which lasts 2 s at 120 beats a minute, so a step is 0.25 s. A dash
  // holds the note for one more step: "C4 - -" sounds for 0.75 s, three times the single step.
  song.parts = {{organ, "C4 . . . . . . ."}};
  std::size_t shortNote = SoundingUntil(Perform(song).ToClip("short")->samples());
  song.parts = {{organ, "C4 - - . . . . ."}};
  std::size_t longNote = SoundingUntil(Perform(song).ToClip("long")->samples());
  EXPECT_NEAR(double(longNote) / double(shortNote), 3.0, 0.2);

  song.loops = true;
  song.bars = 2;
  // Two bars of four beats at half a second make 4 s; the tail of 0.1 s must not lengthen a loop.
  EXPECT_NEAR(Perform(song).seconds(), 2 * 4 * 0.5f, 1e-3f) << "a loop is whole bars long";
}

// A song clip knows its length before it is performed (a clock with no device asks for it),
// and the length is that of what the performance makes, looping or not.
TEST(SynthTest, SongClipTellsItsLengthWithoutPerformingIt) {
  Tone organ{.wave = Waveform::Sine, .envelope = {0.001f, 0.01f, 1.f, 0.01f}};
  for (bool loops : {false, true}) {
    Song song{.bpm = 112, .bars = 2, .loops = loops, .tail = 0.3f};
    song.parts = {{organ, "C4 E4 G4 -"}};
    // Counts the calls of the function that makes the sound, to show that asking for the length
    // leaves it at 0 and asking for the samples raises it to 1.
    int performed = 0;
    auto clip = LazyClip(
        "song",
        [&] {
          ++performed;
          return Perform(song);
        },
        loops, 0.8f, song.seconds());
    const float length = clip->length();
    EXPECT_EQ(performed, 0) << "loops " << loops;
    EXPECT_EQ(clip->samples().size(), Mixdown::SampleCount(length)) << "loops " << loops;
    EXPECT_EQ(performed, 1);
    // The length promised beforehand must still hold once real samples exist, or a clock that
    // relied on it would drift from the sound.
    EXPECT_FLOAT_EQ(clip->length(), length);
    EXPECT_FLOAT_EQ(SongClip("same song", song)->length(), length);
  }
}

}  // namespace
}  // namespace wr::synth
