#include <string>
#include <vector>

#include "content/sounds/SoundLibrary.h"
#include "content/ui/AdPanelLayout.h"
#include "content/ui/HomeLayout.h"
#include "content/ui/SettingsLayout.h"
#include "data/JsonConverter.h"
#include "data/SkinData.h"
#include "frontend/AdPanel.h"
#include "frontend/DebugManager.h"
#include "frontend/Fps.h"
#include "frontend/LoadingManager.h"
#include "frontend/LowGraphicWarning.h"
#include "frontend/PopupPvpWarning.h"
#include "frontend/SelectMapManager.h"
#include "frontend/StageManager.h"
#include "frontend/StageUIManager.h"
#include "frontend/coop/CoopPanelManager.h"
#include "online/NetworkManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/RankManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsEventManager.h"
#include "services/AttPermissionRequest.h"
#include "services/AudioManager.h"
#include "services/MobileNofity.h"
#include "services/PoolerManager.h"
#include "services/SoundIds.h"

namespace wr {
namespace {
constexpr int kEffectPlayers = 5;
constexpr int kFpsSamples = 3;  // one every 10 s of play
constexpr int kLastMapScene = 18;
constexpr int kDeviceCheckOrder = 85;  // over a round's canvas, under the ad panel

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
  for (int i = 0; i < kEffectPlayers; ++i)
    audio->sfxSources.emplace_back(AddPlayer(root, "SFX" + std::to_string(i), false));
}

// Effects pooled for rounds; a pool is listed once its effect's template is in the game.
void BuildPools(GameObject& root) {
  auto* pooler = root.AddComponent<PoolerManager>();
  for (Pool pool : {Pool{"ExplodeFx", "ExplodeFx", 10}, Pool{"GrenadeBullet", "GrenadeBullet", 10},
                    Pool{"GunBullet", "GunBullet", 50}, Pool{"CandyBullet", "CandyBullet", 20}})
    if (Templates::Has(pool.poolTemplate)) pooler->listPool.push_back(pool);
}

// The wiring that needs the home screen: toasts, the button sound and the in-game ad panel.
void WireFrontEnd(GameObject& root) {
  auto* ads = root.GetComponent<AdsManager>();
  ads->showToast = [](const std::string& mess) {
    if (StageUIManager::Instance) StageUIManager::Instance->CallDialog(mess);
  };
  Ref<AudioManager> audio = root.GetComponent<AudioManager>();
  Button::SetGlobalClickHook([audio] {
    if (audio) audio->PlaySFX(sfx::kClick, 1);
  });
  Ref<AdPanel> panel = AdPanelLayout::Build();
  AdService::SetPresenter([panel](AdFormat format, float seconds, AdService::AdFinished done) {
    if (panel)
      panel->Play(format == AdFormat::Rewarded, seconds, std::move(done));
    else
      done(false);
  });
}

// The one-time frame-rate check of the device, run during rounds, with its warning on a
// canvas of its own that stays over every scene.
void BuildDeviceCheck(GameObject& root) {
  Canvas* canvas = Canvas::Create("DeviceCheckCanvas", kDeviceCheckOrder);
  canvas->expandToFitReference = true;  // the warning stays whole on every screen shape
  RectTransform* layer = &canvas->rect();
  GameObject::DontDestroyOnLoad(&layer->gameObject());
  auto* fps = root.AddComponent<Fps>();
  fps->dataCheck.assign(kFpsSamples, 0);
  fps->lowGraphicWarning = SettingsLayout::BuildLowGraphicWarning(layer);
  fps->isPlaying = [] {
    int scene = SceneManager::activeSceneIndex();
    return scene >= 1 && scene <= kLastMapScene;
  };
}

// The persistent front-end object with every shared manager. A template, so a run that starts
// straight in a map can make it without the home screen.
void BuildStageManager(GameObject& object) {
  GameObject* root = &object;
  root->AddComponent<SkinData>();
  root->AddComponent<JsonConverter>();
  BuildAudio(*root);
  root->AddComponent<AdsManager>();
  root->AddComponent<AnalyticsEventManager>();
  BuildPools(*root);
  root->AddComponent<AttPermissionRequest>();
  root->AddComponent<DebugManager>()->keysEnabled = true;
  root->AddComponent<MobileNofity>();
  auto* stage = root->AddComponent<StageManager>();
  stage->isPCGame = true;
  WireFrontEnd(*root);
  BuildDeviceCheck(*root);
}

StageUIManager* BuildHomeScreen() {
  if (!StageManager::Instance) Instantiate("StageManager");
  // The online session survives into a match; after one it is gone and a fresh one starts here.
  if (!NetworkManager::Instance) GameObject::Create("NetworkManager")->AddComponent<NetworkManager>();
  auto* loading = GameObject::Create("Loading")->AddComponent<LoadingManager>();
  loading->backgroundSprite = {0x3B7DD8, 0x7A4BD8, 0x25A6B5, 0xE8602E};
  return HomeLayout::Build(*loading);
}

void BuildHome() { BuildHomeScreen(); }

// Showcases for screenshots and reviews: the home scene with one screen opened once the save
// is read (a returning player's save; a new player goes to the first round as usual).
struct OpenOnceHomeIsUp : Component {
  std::function<void(StageUIManager&)> open;
  bool loadingSeen = false;
  void Update(float) override {
    LoadingManager* loading = LoadingManager::Instance;
    StageUIManager* home = StageUIManager::Instance;
    if (!loading || !home || !open) return;
    loadingSeen = loadingSeen || loading->isShown;
    if (!loadingSeen || loading->isShown) return;
    open(*home);
    open = nullptr;
  }
};

void Showcase(std::function<void(StageUIManager&)> open) {
  BuildHomeScreen();
  GameObject::Create("Showcase")->AddComponent<OpenOnceHomeIsUp>()->open = std::move(open);
}
}  // namespace
WR_REGISTER_TEMPLATE("StageManager", BuildStageManager);
WR_REGISTER_SCENE(0, "Home", BuildHome);
WR_REGISTER_SCENE(110, "HOME_MAP_SELECT",
                  [] { Showcase([](StageUIManager& home) { home.selectMapManager->Open(); }); });
WR_REGISTER_SCENE(111, "HOME_SETTINGS",
                  [] { Showcase([](StageUIManager& home) { home.OnClickSettingBtn(); }); });
WR_REGISTER_SCENE(112, "HOME_RANKING",
                  [] { Showcase([](StageUIManager& home) { home.rankManager->Open(); }); });
WR_REGISTER_SCENE(113, "HOME_COOP",
                  [] { Showcase([](StageUIManager& home) { home.coopPanelManager->OnOpen(); }); });
WR_REGISTER_SCENE(119, "HOME_PVP_WARNING",
                  [] { Showcase([](StageUIManager& home) { home.popupPvpWarning->Open(); }); });
}  // namespace wr
