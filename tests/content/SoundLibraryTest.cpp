/*
 * Checks the game's built-in sounds by name and by their samples: that the expected names exist,
 * that levels are neither too low nor too high, and that nothing clicks at its ends. Limits are
 * fractions of the 16-bit full scale. One-shot effects and loops are held to different rules, and
 * loopsCleanly tells them apart.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/sounds/SoundLibrary.h"
#include "platform/core/Log.h"

namespace wr {
namespace {

constexpr double kFull = 32767;

double Rms(const std::vector<short>& s) {
  // Summed in double, since the squares of thousands of 16-bit samples would overflow an int. An
  // empty clip would divide by zero, so the caller checks the size first.
  double sum = 0;
  for (short x : s) sum += double(x) * x;
  return std::sqrt(sum / double(s.size()));
}

int Peak(const std::vector<short>& s) {
  int peak = 0;
  for (short x : s) peak = std::max(peak, std::abs(int(x)));
  return peak;
}

TEST(SoundLibraryTest, HoldsEverySoundTheGamePlays) {
  for (const char* name :
       {"click",      "unlock",     "tick",         "reward_shown", "round_over",     "reward",  "eliminated",
        "jump",       "push",       "punch",        "shoot",        "grab",           "release", "coin",
        "fall",       "explosion",  "jingle_intro", "jingle_round", "jingle_results", "win",     "lose",
        "music_home", "music_race", "music_battle", "music_party"}) {
    auto clip = SoundLibrary::Get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
  }
}

TEST(SoundLibraryTest, UnknownNameGivesNothingAndSaysSo) {
  // Must exist before the lookup, so that the error is caught and can be counted.
  Log::Capture capture;
  EXPECT_EQ(SoundLibrary::Get("kazoo"), nullptr);
  EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST(SoundLibraryTest, EverySoundIsAudibleAndUnclipped) {
  for (const std::string& name : SoundLibrary::Names()) {
    const auto& s = SoundLibrary::Get(name)->samples();
    ASSERT_GT(s.size(), 1000u) << name;
    // Between about 983 on average and 29490 at the peak, out of 32767.
    EXPECT_GT(Rms(s), 0.03 * kFull) << name << " is too quiet";
    EXPECT_LE(Peak(s), 0.9 * kFull) << name << " is too loud";
  }
}

TEST(SoundLibraryTest, EffectsStartAndEndInSilence) {
  for (const std::string& name : SoundLibrary::Names()) {
    auto clip = SoundLibrary::Get(name);
    // A loop may begin and end in the middle of a wave, so silence at its ends is not asked of it.
    if (clip->loopsCleanly()) continue;
    const auto& s = clip->samples();
    EXPECT_LT(std::abs(s.front()), 0.02 * kFull) << name << " clicks on";
    EXPECT_LT(std::abs(s.back()), 0.02 * kFull) << name << " is cut off";
  }
}

TEST(SoundLibraryTest, MusicLoopsRunOnIntoTheirStart) {
  int loops = 0;
  for (const std::string& name : SoundLibrary::Names()) {
    if (name.rfind("music_", 0) != 0) continue;
    ++loops;
    auto clip = SoundLibrary::Get(name);
    EXPECT_TRUE(clip->loopsCleanly()) << name;
    EXPECT_GT(clip->length(), 3.f) << name;
    const auto& s = clip->samples();
    // What matters is the step from the last sample back to the first, which may be 3% of full
    // scale; neither has to be near zero.
    EXPECT_LT(std::abs(int(s.back()) - int(s.front())), 0.03 * kFull) << name << " clicks at the loop point";
  }
  // Without this the test would pass with no music at all, as the loop above would skip
  // everything.
  EXPECT_GE(loops, 3);
}

}  // namespace
}  // namespace wr
