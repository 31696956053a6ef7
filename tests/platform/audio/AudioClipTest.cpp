/*
 * Checks that a clip built from a render function calls it only when needed and keeps the result.
 */
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"

namespace wr {
namespace {

TEST(LazyAudioClip, RendersOnceWhenItsSamplesAreFirstNeeded) {
  int renders = 0;
  AudioClip clip(
      "beep",
      [&renders] {
        ++renders;
        return std::vector<short>(AudioClip::kSampleRate / 2, 1200);
      },
      false);
  EXPECT_EQ(renders, 0);  // made at start-up, costs nothing yet
  EXPECT_EQ(clip.name(), "beep");
  EXPECT_FLOAT_EQ(clip.length(), 0.5f);
  EXPECT_EQ(clip.samples().size(), static_cast<std::size_t>(AudioClip::kSampleRate / 2));
  EXPECT_EQ(clip.samples().front(), 1200);
  // The length and two reads of the samples have been asked for by now, yet one render served them
  // all.
  EXPECT_EQ(renders, 1);
}

}  // namespace
}  // namespace wr
