#include <string>
#include <vector>

#include "content/sounds/SoundLibrary.h"
#include "data/JsonConverter.h"
#include "data/SkinData.h"
#include "frontend/LoadingManager.h"
#include "frontend/StageManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "services/AdsManager.h"
#include "services/AnalyticsEventManager.h"
#include "services/AttPermissionRequest.h"
#include "services/AudioManager.h"
#include "services/PoolerManager.h"

namespace wr {
namespace {
constexpr int kEffectPlayers = 5;

std::vector<std::shared_ptr<AudioClip>> Clips(std::initializer_list<const char*> names) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const char* n : names) clips.push_back(SoundLibrary::Get(n));
  return clips;
}

AudioSource* AddPlayer(GameObject& parent, std::string name, bool loop) {
  auto* source = GameObject::Create(std::move(name), &parent.transform())->AddComponent<AudioSource>();
  source->loop = loop;
  return source;
}

// Clip tables by the indexes the game plays them at.
void BuildAudio(GameObject& root) {
  auto* audio = root.AddComponent<AudioManager>();
  audio->mapClips = Clips({"music_home", "music_race", "music_battle", "music_party", "music_race"});
  audio->interestialClips = Clips({"jingle_intro", "jingle_round", "jingle_results"});
  audio->sfxClips = Clips({"click", "unlock", "tick", "reward_shown", "round_over", "reward", "eliminated"});
  audio->bgmSource = AddPlayer(root, "BGM", true);
  audio->interSource = AddPlayer(root, "Inter", false);
  for (int i = 0; i < kEffectPlayers; ++i) audio->sfxSources.emplace_back(AddPlayer(root, "SFX" + std::to_string(i), false));
}

// Effects pooled for rounds; a pool is listed once its effect's template is in the game.
void BuildPools(GameObject& root) {
  auto* pooler = root.AddComponent<PoolerManager>();
  for (Pool pool : {Pool{"ExplodeFx", "ExplodeFx", 10}, Pool{"GrenadeBullet", "GrenadeBullet", 10}})
    if (Templates::Has(pool.poolTemplate)) pooler->listPool.push_back(pool);
}

// The persistent front-end object with every shared manager.
void BuildStageManager() {
  GameObject* root = GameObject::Create("StageManager");
  root->AddComponent<SkinData>();
  root->AddComponent<JsonConverter>();
  BuildAudio(*root);
  root->AddComponent<AdsManager>();
  root->AddComponent<AnalyticsEventManager>();
  BuildPools(*root);
  root->AddComponent<AttPermissionRequest>();
  root->AddComponent<StageManager>()->isPCGame = true;
}

// Starts the first loading bar of the home scene (the home screen's job once it exists).
struct HomeStart : Component {
  void Start() override {
    if (LoadingManager::Instance)
      LoadingManager::Instance->ShowLoadingBar(LoadingManager::ReadSave, LoadingManager::RandomBarTime(), 0);
  }
};

void BuildHome() {
  if (!StageManager::Instance) BuildStageManager();
  GameObject::Create("Home")->AddComponent<HomeStart>();
  auto* loading = GameObject::Create("Loading")->AddComponent<LoadingManager>();
  loading->backgroundSprite = {0x3B7DD8, 0x7A4BD8, 0x25A6B5, 0xE8602E};
}
}  // namespace
WR_REGISTER_SCENE(0, "Home", BuildHome);
}  // namespace wr
