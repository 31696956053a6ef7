/*
 * Checks when a source counts as playing, how its volume fades and when a clip is synthesized, by
 * stepping frames instead of listening. The whole set runs without a device and again on SDL's
 * dummy output, with the same results expected except for the number of renders. Most checks sit
 * slightly before and after the moment a sound or fade ends.
 */
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

std::shared_ptr<AudioClip> Tone(float seconds) {
  std::vector<short> s(static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<short>(8000 * std::sin(i * 0.06));
  return std::make_shared<AudioClip>("tone", std::move(s));
}

// Runs every case without a device and, where the machine allows, on the dummy output too.
class AudioSourceTest : public test::EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (GetParam()) {
      // Has to be set before the device opens, since SDL chooses its driver then; the 1 replaces a
      // value already in the environment.
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (!AudioDevice::Open()) GTEST_SKIP() << "no dummy audio driver";
    }
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  }
  void TearDown() override {
    EngineTest::TearDown();
    // Also runs after the cases that never opened a device, so Close has to accept that.
    AudioDevice::Close();
  }
  // Rounds because a product such as 0.35 * 60 can fall just below a whole number, and a plain
  // cast would then lose a frame.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }

  AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, PlayingEndsAfterTheClipLength) {
  source->clip = Tone(0.5f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.45f);
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.1f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
  source->clip = Tone(0.25f);
  source->loop = true;
  source->Play();
  Seconds(2);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, SoundRunsInRealTimeWhenTheGameIsPaused) {
  source->clip = Tone(0.5f);
  source->Play();
  // Frames still run but game time stands still, so a source that counted game time would never
  // end.
  Time::SetTimeScale(0);
  Seconds(0.6f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, FadeReachesItsVolumeOverTheGivenTime) {
  struct Row {
    float from, to, seconds;
  };
  source->clip = Tone(10);
  source->loop = true;
  for (Row r : {Row{0.5f, 0, 1}, Row{0, 0.5f, 1}, Row{1, 0.2f, 3}}) {
    SCOPED_TRACE(r.seconds);
    source->SetVolume(r.from);
    source->Play();
    source->FadeTo(r.to, r.seconds);
    Seconds(r.seconds / 2);
    // One frame changes the volume by at most 0.5 / 60, about 0.008, so the tolerance allows for
    // two frames.
    EXPECT_NEAR(source->volume(), (r.from + r.to) / 2, 0.02f);
    Seconds(r.seconds / 2 + 0.05f);
    EXPECT_FLOAT_EQ(source->volume(), r.to);
    EXPECT_TRUE(source->isPlaying()) << "a plain fade keeps the sound running";
  }
}

TEST_P(AudioSourceTest, FadeThenStopStopsWhenTheFadeEnds) {
  source->clip = Tone(10);
  source->Play();
  source->FadeTo(0, 3, true);
  Seconds(2.9f);
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.2f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_P(AudioSourceTest, SettingTheVolumeEndsAFadeInProgress) {
  source->clip = Tone(10);
  source->Play();
  source->FadeTo(0, 3, true);
  Seconds(1);
  // The stop asked for with the fade has to go too, or the source would fall silent within the
  // three seconds below.
  source->SetVolume(0.5f);
  source->Play();
  Seconds(3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
}

TEST_P(AudioSourceTest, OneShotPlaysOnTopAndEndsByItself) {
  // No clip is set yet, so only the one-shot can make the source count as playing.
  source->PlayOneShot(Tone(0.3f), 0.5f);
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.35f);
  EXPECT_FALSE(source->isPlaying());

  source->clip = Tone(1);
  source->Play();
  source->PlayOneShot(Tone(0.2f));
  Seconds(0.5f);
  EXPECT_TRUE(source->isPlaying()) << "the one-shot did not cut the clip";
  Seconds(0.6f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, PauseHoldsThePlaceAndDisablingStops) {
  source->clip = Tone(0.5f);
  source->Play();
  Seconds(0.3f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Seconds(1);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  // The paused second does not count: 0.3 + 0.15 = 0.45 s of the 0.5 s have played here, and the
  // next step passes the end.
  Seconds(0.15f);
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.1f);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, ALoopIsSynthesizedOnlyWhenADeviceHearsIt) {
  int renders = 0;
  source->clip = std::make_shared<AudioClip>(
      "song",
      [&renders] {
        ++renders;
        return std::vector<short>(AudioClip::kSampleRate / 4);
      },
      true);
  source->loop = true;
  source->Play();
  Seconds(1);
  EXPECT_TRUE(source->isPlaying());
  // Four passes of the quarter-second clip need one render with a device. Without one the loop
  // still counts as playing, though its samples are never made.
  EXPECT_EQ(renders, GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Output, AudioSourceTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

}  // namespace
}  // namespace wr
