#include "match/GameManager.h"

#include "match/AutoPilot.h"
#include "match/IBotSpawner.h"
#include "match/MapRules.h"
#include "match/MatchNetwork.h"
#include "match/MatchServices.h"
#include "match/NoteListOnMap.h"
#include "match/PlanceManager.h"
#include "match/PlayerController.h"
#include "match/RoundOpening.h"
#include "match/RoundOverManager.h"
#include "match/TargetManager.h"
#include "match/TimeRoundManager.h"
#include "match/UIManager.h"
#include "match/WinLandController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

GameManager* GameManager::Instance = nullptr;

void GameManager::Awake() {
  Instance = this;
  playerList.clear();
  mapMechanism = {};
}

void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::Start() { Init(); }

void GameManager::Init() {
  InitCanvas();
  SetMechanismGamePlay();
  // The seats are the spawner's: without one the scene has no place for anybody.
  if (!botSpawnController) {
    Log::Error("no bot spawner at /BOTList: nobody joins the match");
    return;
  }
  if (MatchNetwork* online = MatchNetwork::Running())
    InitOnline(*online);
  else
    InitOffline();
}

void GameManager::InitOffline() {
  GameObject* body = Instantiate("PlayerTemplate", botSpawnController->PlayerSpawnPoint());
  auto* controller = body ? body->GetComponent<PlayerController>() : nullptr;
  if (!controller) {
    Log::Error("PlayerTemplate has no PlayerController");
    return;
  }
  controller->DisableNetworkComponent();
  player = controller;
  // Bots join the list first; the human player is always its last entry offline.
  botSpawnController->InitBot();
  controller->Init();
  AutoPilot::InstallOn(*controller);
  OpenRound();
}

// Each peer creates its own participant for the whole room; the participants, this peer's
// own included, are set up as the session reports them, and the round opens once every peer
// has loaded the scene.
void GameManager::InitOnline(MatchNetwork& online) {
  int slot = online.LocalActor() - 1;
  online.SpawnOwnParticipant(botSpawnController->OnlineSpawnPoint(slot, mapMechanism.isEggGame));
}

void GameManager::ActiveNetwork() {
  if (MatchServices::Installed()) MatchServices::Get().SendEvent("START_COOP");
  OpenRound();
}

void GameManager::OpenRound() {
  if (uiManager) {
    if (uiManager->tutorialManager) uiManager->tutorialManager->OpenRound();
    uiManager->InitUI();
  }
  if (MatchServices::Installed()) {
    MatchServices::Get().AddQuestPlayMatch(1);
    MatchServices::Get().MarkRoundPlayed();
  }
}

void GameManager::InitCanvas() {
  if (GameObject* canvas = GameObject::Find("/Canvas")) uiManager = canvas->GetComponent<UIManager>();
  if (GameObject* bots = GameObject::Find("/BOTList")) botSpawnController = bots->GetComponent<IBotSpawner>();
  if (GameObject* plane = GameObject::Find("/MAP/Plane"))
    planceManager = plane->GetComponent<PlanceManager>();
  if (GameObject* map = GameObject::Find("/MAP")) noteListOnMap = map->GetComponent<NoteListOnMap>();
}

void GameManager::SetMechanismGamePlay() {
  MapRule rule = RuleForMap(mapID);
  if (planceManager) {
    planceManager->isMoveToPos = rule.fall == FallMode::Respawn;
    planceManager->isEliminated = rule.fall == FallMode::Eliminate;
  }
  if (winLandController) winLandController->SetWinRule(rule.win);
  if (TimeRoundManager* clock = timeRoundManager(); clock && rule.clockSeconds > 0) {
    clock->isTimeActive = true;
    clock->time = rule.clockSeconds;
  }
  mapMechanism = rule.mechanism;
  winRule = rule.win;
  if (rule.checkOutTarget && target.targetManager) target.targetManager->isCheckOutTarget = true;
}

void GameManager::OnRoundOver(bool isEliminated) {
  if (!isGameStart) return;
  isEndGame = true;
  isGameStart = false;
  roundEndTime = Time::time();
  roundEndFrame = Time::frameCount();
  if (!isEliminated && MatchNetwork::Running()) HoldPlayerStill();
  if (uiManager && uiManager->roundOverManager)
    uiManager->roundOverManager->StartRoutine(uiManager->roundOverManager->ShowBanner(isEliminated));
}

// The other peers watch this peer's player until their own round is decided: once this peer's
// round is over its player stands still, so no late push or fall makes them name another
// winner than this peer does.
void GameManager::HoldPlayerStill() {
  if (!player) return;
  player->isStopMove = true;
  if (player->rb) player->rb->SetKinematic(true);
}

int GameManager::GetQuantilyPlayerAvailable() const {
  int n = 0;
  for (const Ref<Player>& p : playerList)
    if (p && !p->playerInfo.isEliminated) ++n;
  return n;
}

void GameManager::FindPlayerKeepCrow() {
  for (const Ref<Player>& p : playerList) {
    if (p && !p->playerInfo.isEliminated && p->isGrab) {
      playerKeepCrown = p;
      return;
    }
  }
}

void GameManager::SetRandomCrown() {
  // Online the master alone draws the first holder among the peers and tells everyone.
  if (MatchNetwork* online = MatchNetwork::Running()) {
    if (!online->IsMasterClient()) return;
    int actor = Random::IntInclusive(1, online->PlayersInRoom());
    online->SendRPCBool("ActiveCrown", MessageTarget::All, actor, true);
    return;
  }
  if (playerList.size() < 2) return;
  // The last entry is the human player: the crown always starts on a bot.
  int i = Random::IntInclusive(0, static_cast<int>(playerList.size()) - 2);
  if (Player* p = playerList[i].get()) p->ActiveCrownGame(true);
}

void GameManager::StartRound() {
  roundStartTime = Time::time();
  roundStartFrame = Time::frameCount();
  isGameStart = true;
}

TimeRoundManager* GameManager::timeRoundManager() const {
  return uiManager ? uiManager->timeRoundManager.get() : nullptr;
}

PlayerLeft* GameManager::playerLeft() const { return uiManager ? uiManager->playerLeft.get() : nullptr; }

bool GameManager::isKeepItemMap() const { return winRule == WinRule::KeepItem; }

}  // namespace wr
