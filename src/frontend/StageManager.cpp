/*
 * Sets up the process-wide object and starts the game from the save. Awake claims the singleton,
 * points services at their data files, finds the manager components and links them through
 * callbacks. Init then reads the save, and the JSON converter can call back into InitGame, or into
 * InitDataLeaderboard, which ends in InitGame as well. OnDestroy takes back the global
 * registrations, but only on the instance that made them.
 */
#include "frontend/StageManager.h"

#include "data/JsonConverter.h"
#include "data/SkinData.h"
#include "frontend/DebugManager.h"
#include "frontend/GraphicsMode.h"
#include "frontend/LoadingManager.h"
#include "frontend/OnlineSessionHooks.h"
#include "frontend/StageMatchServices.h"
#include "frontend/StageUIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteSettings.h"
#include "platform/storage/Storage.h"
#include "services/AdsManager.h"
#include "services/AnalyticsEventManager.h"
#include "services/AttPermissionRequest.h"
#include "services/AudioManager.h"
#include "services/PoolerManager.h"

namespace wr {
namespace {
constexpr int kTargetFrameRate = 60;
constexpr int kRivalMaxCrowns = 198;
constexpr int kPlayerNumberLow = 1111;
constexpr int kPlayerNumberHigh = 9998;
}  // namespace

void StageManager::Awake() {
  // A second copy leaves before it touches any global, and OnDestroy skips it because Instance
  // points at the first.
  if (Instance && Instance != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  Instance = this;
  SharedManagers::Instance = this;
  MatchServices::ProvideDefault(&StageMatchServices::Shared());
  GameObject::DontDestroyOnLoad(&gameObject());
  Time::SetTargetFrameRate(kTargetFrameRate);
  UseDataDirectory();
  // WireManagers copies the references found here, so it has to run second or it would hand out
  // empty ones.
  FindManagers();
  WireManagers();
  WirePvp();
}

void StageManager::Start() {
  // The flag keeps the ads from being set up twice on this object.
  if (isInitAds || !adsManager) return;
  isInitAds = true;
  adsManager->Init();
}

void StageManager::OnDestroy() {
  if (Instance != this) return;
  Instance = nullptr;
  SharedManagers::Instance = nullptr;
  MatchServices::ProvideDefault(nullptr);
  // If a different run has been installed since Awake, it is left in place.
  if (PvpRun::Current() == &pvpManager) PvpRun::Install(nullptr);
}

// The callbacks that capture this are stored in pvpManager and waitingRoom, which are members, so
// they go away together with the object they point to.
void StageManager::WirePvp() {
  PvpRun::Install(&pvpManager);
  waitingRoom.isPvpActive = [this] { return pvpManager.isPvpActive; };
  pvpManager.addQuestPvp = [this] { AddQuestPvp(1); };
  pvpManager.openSelectMap = [](int barSeconds) {
    // Looked up at call time, because the home screen can be rebuilt while this object lives on
    // across scenes.
    if (StageUIManager* home = StageUIManager::Instance)
      home->ShowLoading(LoadingManager::OpenMapSelection, static_cast<float>(barSeconds), 0);
  };
}

void StageManager::UseDataDirectory() {
  RemoteSettings::SetSource(Storage::PathOf("remote_settings.json"));
  Analytics::SetFile(Storage::PathOf("analytics.jsonl"));
  Notifications::SetScheduleFile(Storage::PathOf("notifications.json"));
}

void StageManager::FindManagers() {
  skinData = GetComponent<SkinData>();
  jsonConverter = GetComponent<JsonConverter>();
  audioManager = GetComponent<AudioManager>();
  adsManager = GetComponent<AdsManager>();
  analyticsEventManager = GetComponent<AnalyticsEventManager>();
  poolerManager = GetComponentInChildren<PoolerManager>(true);
  attPermissionRequest = GetComponent<AttPermissionRequest>();
  debugManager = GetComponent<DebugManager>();
}

void StageManager::WireManagers() {
  ConnectOnlineSession(waitingRoom);
  // The lambdas hold a Ref and test it at each call, so without an analytics manager events are
  // dropped.
  Ref<AnalyticsEventManager> analytics = analyticsEventManager;
  auto sendEvent = [analytics](const std::string& name) {
    if (analytics) analytics->SentEvent(name);
  };
  if (skinData) {
    skinData->jsonConverter = jsonConverter;
    skinData->sendEvent = sendEvent;
  }
  if (jsonConverter) {
    // The save and the converter refer to each other, so both links are made here, before Init
    // reads anything.
    jsonConverter->skinData = skinData;
    jsonConverter->initDataLeaderboard = [this] { InitDataLeaderboard(); };
    jsonConverter->initGame = [this] { InitGame(); };
  }
  if (audioManager) audioManager->skinData = skinData;
  if (adsManager) {
    // Awake runs before Start, so the ad settings are in place by the time Start calls
    // adsManager->Init.
    AdsSettings settings = AdsSettings::Load(Storage::PathOf("ads_settings.json"));
    AdService::Configure(settings.service);
    adsManager->sdkKey = settings.sdkKey;
    adsManager->interAdsId = settings.interAdsId;
    adsManager->rewardAdsId = settings.rewardAdsId;
    adsManager->mediationName = settings.mediationName;
    adsManager->sendEvent = sendEvent;
    adsManager->sendEventWithParams = [analytics](const std::string& name,
                                                  const AdsManager::EventParams& params) {
      if (analytics) analytics->SentEvent(name, params);
    };
    Ref<AudioManager> audio = audioManager;
    adsManager->playSound = [audio](int index) {
      if (audio) audio->PlaySFX(static_cast<std::uint8_t>(index), 1.f);
    };
    // The scene arrives as a 64-bit number and is narrowed to fit the 32-bit field.
    adsManager->setSceneStart = [this](std::int64_t scene) { sceneStart = static_cast<std::int32_t>(scene); };
  }
}

Routine StageManager::Init() {
  if (!jsonConverter) {
    Log::Error("no save store on the StageManager");
    co_return;
  }
  // What follows the read happens through the initGame and initDataLeaderboard callbacks set in
  // WireManagers, not in this routine.
  co_await jsonConverter->OnReadJsonDatabase();
}

void StageManager::InitGame() {
  // The array order is the build order, and a step that no screen has set is skipped.
  for (auto* step : {&initViewManager, &initSkinShop, &initStageUI, &initPetShop})
    if (*step) (*step)();
  // The home screen's settings panel applies the saved graphics mode; a round started
  // straight from the command line has no home screen, so it is applied here.
  if (!initStageUI) ApplySavedGraphics();
}

void StageManager::ApplySavedGraphics() {
  SettingDatabase& settings = skinData->database.playerInfo.settingDatabase;
  // A width of 0 means the original size has not been recorded yet. It is taken before the
  // graphics mode is applied, and later calls keep the first values.
  if (settings.widthOriginal == 0) {
    settings.widthOriginal = Screen::width();
    settings.heightOriginal = Screen::height();
  }
  GraphicsMode::Apply(settings);
}

// Seeds the league in the live save. The last row belongs to the player and the rest are rivals:
// with three rows, 0 and 1 get random names and scores, and row 2 gets a name from Player1111 to
// Player9998 and a score of 0.
void StageManager::InitDataLeaderboard() {
  auto& rows = skinData->database.leaderboard;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].playerId = static_cast<std::int32_t>(i);
    // Written as i + 1 < size rather than i < size - 1, because the size is unsigned and
    // subtracting from 0 would wrap.
    if (i + 1 < rows.size()) {
      rows[i].namePlayer = skinData->GetRandomName();
      rows[i].score = Random::IntInclusive(0, kRivalMaxCrowns);
    } else {
      rows[i].namePlayer =
          "Player" + std::to_string(Random::IntInclusive(kPlayerNumberLow, kPlayerNumberHigh));
      rows[i].score = 0;
    }
  }
  Log::Info("Leaderboard Compete");
  // Written before the screens are built, so the random names and scores are handed to storage
  // first.
  jsonConverter->OnWriteJsonDatabase();
  // Starts the game itself, so a caller that also ran InitGame would build the screens twice.
  InitGame();
}

// Clears the four counters that the AddQuest methods add to; other values kept across scenes, such
// as the last joined map, stay.
void StageManager::ResetCacheQuest() {
  dailyNumberOfMatchesWon = 0;
  dailyNumberOfPunch = 0;
  dailyNumberOfMatches = 0;
  dailyNumberOfPvp = 0;
}

}  // namespace wr
