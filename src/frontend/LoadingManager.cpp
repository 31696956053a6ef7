/*
 * Runs the loading bar and the step that follows it. ShowLoadingBar starts a coroutine that moves
 * the bar frame by frame and then passes the activity to DoAnyThing, which calls the stage or a
 * hook, or starts the waiting lobby. Offline, the lobby coroutine loads the scene itself; online,
 * Update counts down beside it and DecideOnlineRound chooses how to load. Both endings read
 * sceneIndex, so it must be set before the lobby starts.
 */
#include "frontend/LoadingManager.h"

#include <algorithm>
#include <exception>

#include "data/SkinData.h"
#include "frontend/StageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Overlay2D.h"
#include "services/AdsManager.h"

namespace wr {
namespace {
constexpr int kOfflineLobby = 15;
constexpr int kPvpLobby = 50;
constexpr int kOnlineLobby = 10;
constexpr float kStatusSeconds = 0.5f;
constexpr float kOnlineJoinSeconds = 2.f;
constexpr float kOfflineJoinMin = 0.005f;
constexpr float kOfflineJoinMax = 0.2f;
constexpr float kDefaultOnlineWait = 20.f;

// Swaps red and blue and sets full opacity: 0x1B2A4A becomes 0xFF4A2A1B.
std::uint32_t Abgr(std::uint32_t rgb) {
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

void AddRect(Rect2D r, std::uint32_t rgb) {
  std::uint32_t c = Abgr(rgb);
  Vertex2D v[4] = {{{r.x, r.y}, {0, 0}, c},
                   {{r.x + r.w, r.y}, {1, 0}, c},
                   {{r.x + r.w, r.y + r.h}, {1, 1}, c},
                   {{r.x, r.y + r.h}, {0, 1}, c}};
  const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
  Overlay2D::Get().AddTriangles(v, 4, idx, 6);
}

// Without a stage, callers get one shared default room, so the reference is valid either way.
const WaitingRoom& Room() {
  static const WaitingRoom offline;
  return StageManager::Instance ? StageManager::Instance->waitingRoom : offline;
}

float OnlineWaitSeconds() {
  StageManager* stage = StageManager::Instance;
  if (stage && stage->adsManager) return static_cast<float>(stage->adsManager->timeWaitMultiplay);
  return kDefaultOnlineWait;
}
}  // namespace

float LoadingManager::RandomBarTime() { return static_cast<float>(Random::IntInclusive(1, 2)); }

// A quadratic ease-out on a clamped input: 0.5 gives 0.75, and a last frame that overshoots the
// end still gives 1.
float LoadingManager::FlashOut(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return 1.f - (1.f - t) * (1.f - t);
}

void LoadingManager::Awake() {
  Instance = this;
  // The lambda holds this object's address, so OnDestroy has to remove the hook by the number kept
  // here.
  drawHook_ = Engine::Get().AddStageHook(EngineStage::Overlay, [this](float) { Draw(); });
}

void LoadingManager::OnDestroy() {
  // Another loading screen may have taken the pointer since; only its current holder clears it.
  if (Instance == this) Instance = nullptr;
  Engine::Get().RemoveStageHook(drawHook_);
}

void LoadingManager::ShowLoadingBar(std::uint8_t activityId, float timeToLoad, std::int32_t index) {
  // Zero keeps the scene chosen earlier, so a bar that loads no scene does not wipe that choice.
  if (index != 0) sceneIndex = index;
  if (!backgroundSprite.empty())
    background = backgroundSprite[static_cast<std::size_t>(
        Random::IntExclusive(0, static_cast<int>(backgroundSprite.size())))];
  isShown = true;
  fill = 0;
  StartRoutine(FillBar(activityId, timeToLoad));
}

Routine LoadingManager::FillBar(std::uint8_t activityId, float timeToLoad) {
  for (float elapsed = 0; elapsed < timeToLoad;) {
    co_await NextFrame();
    elapsed += Time::deltaTime();
    fill = FlashOut(timeToLoad > 0 ? elapsed / timeToLoad : 1.f);
  }
  fill = 1;
  DoAnyThing(activityId);
}

void LoadingManager::DoAnyThing(std::uint8_t activityId) {
  StageManager* stage = StageManager::Instance;
  // Activities that break reach the hide check at the end; those that return, the unknown ones
  // included, leave the screen up.
  switch (activityId) {
    case ReadSave:
      if (stage) stage->StartRoutine(stage->Init());
      break;
    case OpenMapSelection:
      if (showMapSelection) showMapSelection();
      break;
    case CloseMapSelection:
      if (hideMapSelection) hideMapSelection();
      break;
    case WaitForPlayers:
      StartRoutine(DemoConnect());
      return;  // the screen stays up until the map loads
    default:
      Log::Error("unknown loading activity " + std::to_string(activityId));
      return;
  }
  // At tutorial step 0 the first round is loading, so the screen stays up.
  if (stage && stage->skinData && stage->skinData->GetStepTutorial() != 0) Hide();
}

void LoadingManager::Hide() {
  fill = 0;
  isShown = false;
}

Routine LoadingManager::DemoConnect() {
  const WaitingRoom& room = Room();
  // Read once, because the countdown started below and the early return at the end must agree even
  // if the session's answer changes during the waits.
  const bool online = room.MapOnline();
  connectInfo = true;
  text_waaiting = "Connecting...";
  if (online) {
    timeToDisconnect = OnlineWaitSeconds();
    isActiveCount = true;
    text_estimated = "Estimated wait time " + std::to_string(Random::IntInclusive(15, 29)) + "s";
  }
  co_await WaitSeconds(kStatusSeconds);
  text_waaiting = "Finding Room";
  co_await WaitSeconds(kStatusSeconds);

  // Later tests win: an online map overrides a running network game, which overrides PvP, which
  // overrides the offline lobby.
  int target = kOfflineLobby;
  if (room.PvpActive()) target = kPvpLobby;
  if (room.NetworkGameRunning() && room.playerCount) target = room.playerCount();
  if (online) target = kOnlineLobby;
  // The number shown is this loop's counter, not a count of people who joined. Online it takes
  // eleven steps of 2 s after 1 s of status texts, 23 s in all, so the default 20 s countdown
  // decides before the loop ends.
  for (int joined = 0; joined <= target; ++joined) {
    text_waaiting = "Waitting for players...(" + std::to_string(joined) + "/" + std::to_string(target) + ")";
    co_await WaitSeconds(online ? kOnlineJoinSeconds : Random::Real(kOfflineJoinMin, kOfflineJoinMax));
  }

  if (online) co_return;  // the countdown decides
  // The room hook loads the map for a network game, after the room is hidden, in the same order as
  // in DecideOnlineRound.
  if (room.NetworkGameRunning() && room.loadSceneForRoom) {
    if (room.hideRoom) room.hideRoom();
    room.loadSceneForRoom(sceneIndex);
    co_return;
  }
  SceneManager::LoadScene(sceneIndex);
}

void LoadingManager::Update(float dt) {
  if (!isActiveCount) return;
  // The frame that brings the time to zero still returns here; the decision falls on the next one.
  if (timeToDisconnect > 0) {
    timeToDisconnect -= dt;
    return;
  }
  // Cleared first, so that one countdown leads to one decision.
  isActiveCount = false;
  DecideOnlineRound();
}

// Too few players: play the map offline; enough: the master starts it for the room.
void LoadingManager::DecideOnlineRound() {
  const WaitingRoom& room = Room();
  try {
    // With both hooks unset this compares 0 players with a need of 1 and plays offline. When there
    // are enough players, a client that is not the master does nothing here.
    int players = room.playerCount ? room.playerCount() : 0;
    int needed = room.minPlayer ? room.minPlayer() : 1;
    if (players < needed) {
      if (room.disconnect) room.disconnect();
      SceneManager::LoadScene(sceneIndex);
    } else if (room.isMasterClient && room.isMasterClient()) {
      if (room.hideRoom) room.hideRoom();
      if (room.loadSceneForRoom) room.loadSceneForRoom(sceneIndex);
    }
  } catch (const std::exception& e) {
    // A hook that throws still ends in a local load of the map, so the player is not left on the
    // waiting screen.
    Log::Error(std::string("An Error: ") + e.what());
    SceneManager::LoadScene(sceneIndex);
  }
}

// A plain screen until the interface draws its own: the backdrop and the bar.
void LoadingManager::Draw() {
  if (!isShown || !drawPlainScreen) return;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  AddRect({0, 0, w, h}, background);
  Rect2D bar{w * 0.2f, h * 0.8f, w * 0.6f, h * 0.03f};
  AddRect(bar, 0x1B2A4A);
  AddRect({bar.x, bar.y, bar.w * fill, bar.h}, 0xFFD23F);
}

}  // namespace wr
