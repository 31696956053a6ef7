/*
 * Brings up the home screen and decides what the player meets there. Awake registers the instance
 * and gives the StageManager its callbacks, and Start binds the controls and begins the loading
 * bar. InitUI, reached through one of those callbacks, fills the counters from the save, builds
 * the sub-screens and then runs CheckFristPlay, which acts on the saved tutorial step. Widgets and
 * hooks that are not set are skipped, so the screen works with parts of it absent.
 */
#include "frontend/StageUIManager.h"

#include <charconv>

#include "frontend/CrownUIInfo.h"
#include "frontend/DialogManager.h"
#include "frontend/GemInfo.h"
#include "frontend/LoadingManager.h"
#include "frontend/MoneyInfo.h"
#include "frontend/MoveDemoForWin.h"
#include "frontend/PlayerUIInfo.h"
#include "frontend/PopupVersion.h"
#include "frontend/SelectMapManager.h"
#include "frontend/SettingPanel.h"
#include "frontend/StageManager.h"
#include "frontend/StageTutorial.h"
#include "frontend/TicketUiInfo.h"
#include "frontend/ViewManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "progression/RankManager.h"
#include "services/SoundIds.h"
#include "services/StageServices.h"

namespace wr {
namespace {
constexpr float kHomeMusicVolume = 0.5f;
constexpr int kFallbackFirstScene = 1;
}  // namespace

void StageUIManager::Awake() {
  Instance = this;
  // Play again at the end of a PvP run starts the next run as soon as the screen is up.
  screens.isRePlayPvp = [] {
    // The StageManager is looked up when the hook runs, not when it is set, so the hook holds no
    // pointer that could go stale.
    return StageManager::Instance && StageManager::Instance->pvpManager.isRePlayPvp;
  };
  screens.replayPvp = [] {
    if (!StageManager::Instance) return;
    // Cleared before the run starts; left on, it would send the player into yet another run at the
    // next visit to the home screen.
    StageManager::Instance->pvpManager.isRePlayPvp = false;
    StageManager::Instance->pvpManager.DetectMapToPlay();
  };
  if (StageManager* stage = StageManager::Instance) {
    // The StageManager outlives this screen, so its callbacks hold a Ref and test it instead of
    // capturing a bare this pointer.
    Ref<StageUIManager> self = this;
    stage->initStageUI = [self] {
      if (self) self->InitUI();
    };
    stage->initViewManager = [self] {
      if (self && self->viewManager) self->viewManager->Init();
    };
  }
}

void StageUIManager::OnDestroy() {
  // A newer home screen may have registered itself before this one is destroyed, and its entry
  // must survive.
  if (Instance == this) Instance = nullptr;
}

void StageUIManager::Start() {
  if (settingBtn) settingBtn->AddListener([this] { OnClickSettingBtn(); });
  if (loadingManager) {
    // Copied into the hooks so that they depend on the map screen itself and not on this object.
    // If it is unset now, the hooks do nothing later.
    Ref<SelectMapManager> map = selectMapManager;
    loadingManager->showMapSelection = [map] {
      if (map) map->Open();
    };
    loadingManager->hideMapSelection = [map] {
      if (map) map->Close();
    };
  }
  ShowLoading(LoadingManager::ReadSave, LoadingManager::RandomBarTime(), 0);
}

void StageUIManager::ShowLoading(std::uint8_t activityId, float time, std::int32_t indexScene) {
  if (loadingManager) loadingManager->ShowLoadingBar(activityId, time, indexScene);
}

// The save lives longer than the home screen's widgets, so each InitUI replaces its hooks with
// ones for the current counters. The Ref tests cover changes made while those widgets are gone.
// The money counter's refresh is also called UpdateGem.
void StageUIManager::WireCounters() {
  SkinData* save = Stage::Save();
  if (!save) return;
  Ref<MoneyInfo> money = moneyInfo;
  Ref<GemInfo> gem = gemInfo;
  Ref<TicketUiInfo> ticket = ticketUIInfo;
  save->updateMoneyCounter = [money] {
    if (money) money->UpdateGem();
  };
  save->updateGemCounter = [gem] {
    if (gem) gem->UpdateGem();
  };
  save->updateTicketCounter = [ticket] {
    if (ticket) ticket->UpdateTicket();
  };
}

void StageUIManager::InitUI() {
  Log::Info("Init UI");
  SkinData* save = Stage::Save();
  if (!save) return;
  playerInfo& player = save->database.playerInfo;
  SettingDatabase& settings = player.settingDatabase;
  // A width of 0 means the size was not recorded yet. Once stored, later changes of resolution do
  // not overwrite it.
  if (settings.widthOriginal == 0) {
    settings.widthOriginal = Screen::width();
    settings.heightOriginal = Screen::height();
  }
  // The last leaderboard row is the player's own. Calling back() on an empty list is undefined,
  // hence the test.
  if (!save->database.leaderboard.empty()) {
    const Leaderboard& me = save->database.leaderboard.back();
    if (playerUIInfo) playerUIInfo->Init(me.namePlayer);
    if (crownUIInfo) crownUIInfo->Init(std::to_string(me.score));
  }
  WireCounters();
  if (ticketUIInfo) ticketUIInfo->Init(std::to_string(player.goldTicket));
  if (gemInfo) gemInfo->Init(std::to_string(player.gem));
  if (moneyInfo) moneyInfo->Init(std::to_string(player.money));
  if (selectMapManager) selectMapManager->Init();
  if (rankManager) rankManager->Init();
  if (screens.initQuests) screens.initQuests();
  if (settingPanel) settingPanel->Init();
  if (AudioManager* audio = Stage::Audio()) audio->PlayBGM(music::kHome, kHomeMusicVolume);
  // Comes after the screens are built, since it may open popups over them, show the overlay or
  // load another scene.
  CheckFristPlay();
  // A new player's launch goes straight into the first round; the hint waits for a home screen.
  if (moveDemoForWin && Stage::Step() != 0) moveDemoForWin->Offer();
}

void StageUIManager::LoadFirstRound() {
  StageManager* stage = StageManager::Instance;
  // Without a StageManager there is no configured start scene, and scene 1 is used.
  int scene = stage ? stage->sceneStart : kFallbackFirstScene;
  // A remote start scene this build does not have would leave a new player on the loading
  // screen for good; the first map is always there.
  if (scene != kFallbackFirstScene && !SceneManager::HasScene(scene)) {
    Log::Error("start scene " + std::to_string(scene) + " is not in this build; starting in scene 1");
    scene = kFallbackFirstScene;
  }
  SceneManager::LoadScene(scene);
}

void StageUIManager::CheckFristPlay() {
  // A requested PvP replay takes precedence over the tutorial step; the return keeps popups and
  // overlays from appearing on top of it.
  if (screens.isRePlayPvp && screens.isRePlayPvp() && screens.replayPvp) {
    screens.replayPvp();
    return;
  }
  switch (Stage::Step()) {
    case 0:
      if (AnalyticsEventManager* events = Stage::Events()) events->fristSession = true;
      Stage::SendStep(1, "START");
      // The step is still 0 here. The round's opening raises it to 1, so a player who quits before
      // that starts again from this case.
      LoadFirstRound();
      break;
    case 1:
    case 12:
      if (stageTutorial) stageTutorial->Init();
      break;
    case 9:
      if (AdsManager* ads = Stage::Ads()) ads->ShowInterstitial();
      // Set before the hub or overlay opens, because StageTutorial::Init has a case for step 12
      // and none for 9.
      Stage::SetStep(12);
      // The hub's reward claim brings up the step-12 overlay; without a hub it comes now.
      if (screens.openMiniGameHub)
        screens.openMiniGameHub();
      else if (stageTutorial)
        stageTutorial->Init();
      break;
    case 13:
      if (screens.showPvpButton) screens.showPvpButton();
      if (screens.showCoopButton) screens.showCoopButton();
      // The popup is marked as shown before it opens, so it cannot come up twice. The hook is
      // tested first, so the single showing is not used up while the popup is absent.
      if (screens.openCoopPopup && Prefs::GetInt("SHOWCOOPOPUP") == 0) {
        Prefs::SetInt("SHOWCOOPOPUP", 1);
        screens.openCoopPopup();
      }
      CheckVersion();
      break;
    default:
      break;
  }
}

// Accepts the text only if the whole of it parses as a number. "12" against 13 is outdated, "13"
// against 13 is not, and "1.2" stops at the dot and is logged. Empty, malformed or overflowing
// text counts as up to date, so a bad version string never raises the popup.
bool StageUIManager::IsOutdated(const std::string& version, std::int64_t currentVersion) {
  std::int64_t value = 0;
  const char* end = version.data() + version.size();
  auto [ptr, ec] = std::from_chars(version.data(), end, value);
  if (version.empty() || ec != std::errc() || ptr != end) {
    Log::Error("the version text \"" + version + "\" is not a whole number");
    return false;
  }
  return value < currentVersion;
}

void StageUIManager::CheckVersion() {
  StageManager* stage = StageManager::Instance;
  // Limits the check to home visits before the first round of the session is marked as played.
  if (!stage || stage->isPlayAGame) return;
  AdsManager* ads = Stage::Ads();
  if (ads && popupVersion && IsOutdated(Application::version(), ads->currentVersion)) popupVersion->OnOpen();
}

void StageUIManager::OnClickSettingBtn() {
  if (settingPanel) settingPanel->Open();
}

void StageUIManager::CallDialog(const std::string& mess) {
  if (dialogManager) dialogManager->ActiveDialog(mess);
}

}  // namespace wr
