/*
 * Checks that PlaySound obeys the sound-effect setting, which is changed on the StageManager
 * object's SkinData and not passed to the player.
 */
#include "data/SkinData.h"
#include "frontend/StageManager.h"
#include "services/AudioObjectPlayer.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

using AudioObjectPlayerTest = test::EngineTest;

TEST_F(AudioObjectPlayerTest, PlaysOnlyWithEffectsOn) {
  GameObject* stageObject = GameObject::Create("StageManager");
  auto* data = stageObject->AddComponent<SkinData>();
  stageObject->AddComponent<StageManager>();
  GameObject* cannon = GameObject::Create("Cannon");
  auto* source = cannon->AddComponent<AudioSource>();
  source->clip = std::make_shared<AudioClip>("bang", std::vector<short>(AudioClip::kSampleRate, 800));
  auto* player = cannon->AddComponent<AudioObjectPlayer>();
  // Off runs first, while the source is still silent; a clip started by the on pass could
  // otherwise still be playing.
  for (bool on : {false, true}) {
    data->database.playerInfo.settingDatabase.isSoundEffect = on;
    player->PlaySound();
    EXPECT_EQ(source->isPlaying(), on);
  }
}

}  // namespace
}  // namespace wr
