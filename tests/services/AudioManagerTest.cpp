/*
 * Plays generated tones through AudioManager and checks clips, volumes and playing states after a
 * given number of frames. The fixture puts the manager and its players under one root object, with
 * the sound settings taken from SkinData. Effects rotate over several players, while music and
 * jingles have one player each. Fades change a player's volume, whereas ducking changes the
 * music's gain, so most ducking checks use their product. Frame counts stand for time, 60 to the
 * second.
 */
#include "data/SkinData.h"
#include "services/AudioManager.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Five seconds outlast the 4 s jingle fade, so when a stopped jingle goes quiet in a test, the
// fade ended it and not the end of its clip.
std::shared_ptr<AudioClip> TestTone(const std::string& name, int seconds = 5) {
  return std::make_shared<AudioClip>(name, std::vector<short>(AudioClip::kSampleRate * seconds, 1000));
}

// An audio manager with three effect players and named stand-in clips.
class AudioManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    GameObject* root = GameObject::Create("Audio");
    data = root->AddComponent<SkinData>();
    // settings() reaches into data, so SkinData has to be added first.
    settings().isSoundMusic = settings().isSoundEffect = true;
    audio = root->AddComponent<AudioManager>();
    audio->skinData = data;
    for (int i = 0; i < 5; ++i) audio->mapClips.push_back(TestTone("map" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) audio->interestialClips.push_back(TestTone("inter" + std::to_string(i)));
    for (int i = 0; i < 7; ++i) audio->sfxClips.push_back(TestTone("sfx" + std::to_string(i)));
    audio->bgmSource = Player(*root, "BGM");
    audio->interSource = Player(*root, "Inter");
    for (int i = 0; i < 3; ++i) audio->sfxSources.emplace_back(Player(*root, "SFX"));
  }
  static AudioSource* Player(GameObject& root, const char* name) {
    return GameObject::Create(name, &root.transform())->AddComponent<AudioSource>();
  }
  SettingDatabase& settings() { return data->database.playerInfo.settingDatabase; }
  std::string ClipOf(const Ref<AudioSource>& s) const { return s->clip ? s->clip->name() : ""; }
  // What the listener gets: the volume set by play calls and fades, times the gain lowered by
  // ducking.
  static float Heard(const Ref<AudioSource>& s) { return s->volume() * s->gain(); }

  SkinData* data = nullptr;
  AudioManager* audio = nullptr;
};

// Four effects on three players: ids 1, 2 and 3 fill players 0, 1 and 2, then 4 replaces the clip
// on player 0 and the index moves on to 1. The ids differ, so the rule against repeats in one
// frame does not step in.
TEST_F(AudioManagerTest, EffectsRotateOverThePlayers) {
  for (std::uint8_t id : {1, 2, 3, 4}) audio->PlaySFX(id, 0.5f);
  EXPECT_EQ(ClipOf(audio->sfxSources[0]), "sfx4");
  EXPECT_EQ(ClipOf(audio->sfxSources[1]), "sfx2");
  EXPECT_EQ(ClipOf(audio->sfxSources[2]), "sfx3");
  EXPECT_EQ(audio->currentIndexSource, 1);
  for (auto& s : audio->sfxSources) {
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  }
}

TEST_F(AudioManagerTest, TheSameEffectTwiceInOneFrameSoundsOnce) {
  audio->PlaySFX(0, 1);  // the click every button makes
  audio->PlaySFX(0, 1);  // and a button's own
  // One step from 0 to 1 means the second call neither took a player nor moved the index.
  EXPECT_EQ(audio->currentIndexSource, 1);
  EXPECT_FALSE(audio->sfxSources[1]->isPlaying());
  // The repeat rule covers a single frame; after this the same id sounds again, on the next
  // player.
  Frames(1);
  audio->PlaySFX(0, 1);  // the next tap
  EXPECT_EQ(ClipOf(audio->sfxSources[1]), "sfx0");
  EXPECT_TRUE(audio->sfxSources[1]->isPlaying());
}

TEST_F(AudioManagerTest, EffectsOffLeavesEveryPlayerUntouched) {
  settings().isSoundEffect = false;
  audio->PlaySFX(0, 1);
  for (auto& s : audio->sfxSources) {
    EXPECT_FALSE(s->clip);
    EXPECT_FALSE(s->isPlaying());
  }
  EXPECT_EQ(audio->currentIndexSource, 0);
}

// PlayBGM stores the clip and the volume even while music is off. SetPlayBGM takes no arguments
// and relies on both when the setting comes back on.
TEST_F(AudioManagerTest, MusicOffStillSetsTheTrackThatTurningItOnPlays) {
  settings().isSoundMusic = false;
  audio->PlayBGM(3, 0.2f);
  audio->PlayInter(1, 0.5f);
  EXPECT_EQ(ClipOf(audio->bgmSource), "map3");
  EXPECT_FLOAT_EQ(audio->currentValueVolume, 0.2f);
  EXPECT_FALSE(audio->bgmSource->isPlaying());
  EXPECT_FALSE(audio->interSource->isPlaying());

  settings().isSoundMusic = true;
  audio->SetPlayBGM();
  // Just over a second, enough for the fade to reach its target.
  Frames(70);
  EXPECT_TRUE(audio->bgmSource->isPlaying());
  EXPECT_EQ(ClipOf(audio->bgmSource), "map3");
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), 0.2f);
}

// The fade to silence must not overwrite the remembered volume, or SetPlayBGM would have nothing
// to return to: 0.5 goes to 0 and back to 0.5.
TEST_F(AudioManagerTest, MusicSwitchFadesOutAndBackToTheLastVolume) {
  audio->PlayBGM(0, 0.5f);
  EXPECT_TRUE(audio->bgmSource->isPlaying());
  audio->SetStopBGM();
  Frames(70);
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), 0);
  EXPECT_TRUE(audio->bgmSource->isPlaying()) << "it keeps running silently";
  audio->SetPlayBGM();
  Frames(70);
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), 0.5f);
  audio->VolumeBGM(0.2f);
  Frames(70);
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), 0.2f);
}

TEST_F(AudioManagerTest, StopsFadeOutThenStop) {
  audio->PlayBGM(1, 0.2f);
  audio->PlayInter(2, 0.8f);
  audio->StopBGM();
  audio->StopInter();
  // 190 frames are about 3.2 s: past the music's fade but still inside the jingle's 4 s. The 70
  // frames after it bring the total to about 4.2 s.
  Frames(3 * 60 + 10);
  EXPECT_FALSE(audio->bgmSource->isPlaying());
  EXPECT_TRUE(audio->interSource->isPlaying()) << "the jingle takes 4 s";
  Frames(60 + 10);
  EXPECT_FALSE(audio->interSource->isPlaying());
}

TEST_F(AudioManagerTest, MusicDucksUnderAJingleAndComesBackOnceItIsOver) {
  // A one-second clip ends within the test without StopInter, so the music has to notice the end
  // by itself.
  audio->interestialClips[1] = TestTone("one-second jingle", 1);
  audio->PlayBGM(2, 0.2f);
  Frames(5);
  EXPECT_FLOAT_EQ(Heard(audio->bgmSource), 0.2f);

  audio->PlayInter(1, AudioManager::kFullDuckJingle);
  // Three frames catch the gain on its way down; the 12 after that let it settle at the ducked
  // level.
  Frames(3);
  const float sinking = Heard(audio->bgmSource);
  EXPECT_LT(sinking, 0.2f);
  EXPECT_GT(sinking, 0.2f * AudioManager::kDuckedLevel) << "it sinks over a moment, not in one jump";
  Frames(12);
  EXPECT_NEAR(Heard(audio->bgmSource), 0.2f * AudioManager::kDuckedLevel, 1e-5f);
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), 0.2f) << "the music's own volume is left alone";

  // The jingle has now had 75 frames, so it ended about 15 frames ago, too recently for the music
  // to be fully back.
  Frames(60);  // the jingle has ended; the music is on its way back
  EXPECT_FALSE(audio->interSource->isPlaying());
  const float rising = Heard(audio->bgmSource);
  EXPECT_GT(rising, 0.2f * AudioManager::kDuckedLevel);
  EXPECT_LT(rising, 0.2f);
  Frames(60);
  EXPECT_FLOAT_EQ(Heard(audio->bgmSource), 0.2f);
}

TEST_F(AudioManagerTest, ASoftOrFadingJingleDucksTheMusicLess) {
  audio->PlayBGM(0, 0.5f);
  audio->PlayInter(0, AudioManager::kFullDuckJingle / 2);
  Frames(30);
  // A jingle at half of kFullDuckJingle takes away half as much. If kDuckedLevel were 0.4, the
  // factor would be 1 - 0.6 / 2 = 0.7, and music at 0.5 would be heard at 0.35.
  const float halfDucked = 0.5f * (1 - (1 - AudioManager::kDuckedLevel) / 2);
  EXPECT_NEAR(Heard(audio->bgmSource), halfDucked, 1e-5f);

  audio->PlayInter(0, 1);
  Frames(30);
  EXPECT_NEAR(Heard(audio->bgmSource), 0.5f * AudioManager::kDuckedLevel, 1e-5f);
  audio->StopInter();  // a 4 s fade: the music rises with it
  // Three of the fade's four seconds: the jingle is faint but still playing, so the music must lie
  // strictly between ducked and full.
  Frames(3 * 60);
  const float underTheTail = Heard(audio->bgmSource);
  EXPECT_GT(underTheTail, 0.5f * AudioManager::kDuckedLevel);
  EXPECT_LT(underTheTail, 0.5f);
  // Five seconds after the stop, one second past the end of the fade, the music is back at its own
  // volume.
  Frames(2 * 60);
  EXPECT_FLOAT_EQ(Heard(audio->bgmSource), 0.5f);
}

TEST_F(AudioManagerTest, WithMusicOffNoJingleSoundsSoNothingDucks) {
  audio->PlayBGM(0, 0.5f);
  settings().isSoundMusic = false;
  audio->PlayInter(1, 1);
  Frames(30);
  // Thirty frames would be enough for a duck to show. The gain is checked by itself, as the
  // setting was switched off after the music had started.
  EXPECT_FLOAT_EQ(audio->bgmSource->gain(), 1);
}

}  // namespace
}  // namespace wr
