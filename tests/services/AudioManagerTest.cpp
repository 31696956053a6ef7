#include "data/SkinData.h"
#include "services/AudioManager.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

std::shared_ptr<AudioClip> TestTone(const std::string& name) {
  return std::make_shared<AudioClip>(name, std::vector<short>(AudioClip::kSampleRate * 5, 1000));
}

// An audio manager with three effect players and named stand-in clips.
class AudioManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    GameObject* root = GameObject::Create("Audio");
    data = root->AddComponent<SkinData>();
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

  SkinData* data = nullptr;
  AudioManager* audio = nullptr;
};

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

TEST_F(AudioManagerTest, EffectsOffLeavesEveryPlayerUntouched) {
  settings().isSoundEffect = false;
  audio->PlaySFX(0, 1);
  for (auto& s : audio->sfxSources) {
    EXPECT_FALSE(s->clip);
    EXPECT_FALSE(s->isPlaying());
  }
  EXPECT_EQ(audio->currentIndexSource, 0);
}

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
  Frames(70);
  EXPECT_TRUE(audio->bgmSource->isPlaying());
  EXPECT_EQ(ClipOf(audio->bgmSource), "map3");
  EXPECT_FLOAT_EQ(audio->bgmSource->volume(), 0.2f);
}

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
  Frames(3 * 60 + 10);
  EXPECT_FALSE(audio->bgmSource->isPlaying());
  EXPECT_TRUE(audio->interSource->isPlaying()) << "the jingle takes 4 s";
  Frames(60 + 10);
  EXPECT_FALSE(audio->interSource->isPlaying());
}

}  // namespace
}  // namespace wr
