#include "maps/MapManager_11.h"

#include "match/GameManager.h"
#include "match/NetworkBody.h"
#include "match/Tags.h"
#include "match/TeamScoreUI.h"
#include "match/UIManager.h"
#include "online/NetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace map_manager_11 {
// The session while an online round runs, else nullptr.
NetworkManager* RunningSession() {
  NetworkManager* session = NetworkManager::Instance;
  return session && session->isNetworkGameRunning ? session : nullptr;
}
}  // namespace map_manager_11

void MapManager_11::Awake() {
  NetworkManager* online = map_manager_11::RunningSession();
  if (!online) return;
  online->AllowNetworkTemplate(ballTemplate);
  online->onAddScoreSoccerTeam = [this](int team) { AddScoreSoccerTeam(team); };
  online->onNetworkObject = [this](GameObject& object) { AdoptBall(object); };
}

void MapManager_11::OnDestroy() {
  NetworkManager* online = NetworkManager::Instance;
  if (!online) return;
  online->onAddScoreSoccerTeam = nullptr;
  online->onNetworkObject = nullptr;
}

// Online the master's one ball is enough: everybody plays it.
void MapManager_11::SpawnBallStart() {
  isBallStarted = true;
  const int balls = map_manager_11::RunningSession() ? 1 : kStartBalls;
  for (int i = 0; i < balls; ++i) SpawnNewBall();
}

void MapManager_11::SpawnNewBall() {
  if (!spawnBallPos || !ballParent) return;
  const Vec3 spot = spawnBallPos->transform().position();
  if (NetworkManager* online = map_manager_11::RunningSession()) {
    if (online->IsMasterClient()) online->CreateNetworkObject(ballTemplate, spot);
    return;
  }
  GameObject* ball = Instantiate(ballTemplate, spot, kIdentityRotation, &ballParent->transform());
  if (auto* stream = ball ? ball->GetComponent<NetworkBody>() : nullptr) stream->SetEnabled(false);
}

// Every peer's copy of the online ball lies with the others, where the bots and the lost-ball
// check look for balls.
void MapManager_11::AdoptBall(GameObject& ball) {
  if (ballParent && ball.tag() == tags::kSoccerBall) ball.transform().SetParent(&ballParent->transform());
}

void MapManager_11::SpawnGoalFx(Vec3 position) {
  GameObject* fx = Instantiate(goalFx, position);
  if (!fx) return;
  if (auto* confetti = fx->GetComponent<ParticleSystem>()) confetti->Emit(kGoalConfetti);
  GameObject::Destroy(fx, kGoalFxSeconds);
}

void MapManager_11::GoalScored(int scoringTeam, Vec3 fxPosition) {
  GameManager* gm = GameManager::Instance;
  if (gm && gm->uiManager && gm->uiManager->teamScoreUI)
    gm->uiManager->teamScoreUI->UpdateTeamScore(scoringTeam, 1);
  SpawnGoalFx(fxPosition);
}

// The master's copy goes at once as well, so it cannot score again before the room answers.
void MapManager_11::RemoveBall(GameObject& ball) {
  if (NetworkManager* online = map_manager_11::RunningSession()) online->DestroyNetworkObject(ball);
  GameObject::Destroy(&ball);
}

void MapManager_11::AddScoreSoccerTeam(int Team) {
  const GameObject* goal = goals[static_cast<std::size_t>(Team)].get();
  GoalScored(1 - Team, goal ? goal->transform().position() : Vec3(0));
  SpawnNewBall();
}

int MapManager_11::BallCount() const {
  if (!ballParent) return 0;
  int n = 0;
  for (Transform* child : ballParent->transform().children())
    if (!child->gameObject().isDestroying()) ++n;
  return n;
}

GameObject* MapManager_11::BallAt(int index) const {
  if (!ballParent) return nullptr;
  for (Transform* child : ballParent->transform().children()) {
    if (child->gameObject().isDestroying()) continue;
    if (index-- == 0) return &child->gameObject();
  }
  return nullptr;
}

// The balls come into play with the end of the count-down.
void MapManager_11::Update(float) {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->isGameStart) return;
  if (!isBallStarted) SpawnBallStart();
  ReplaceLostBalls();
}

// A ball knocked over the boards would otherwise be gone for the rest of the round. Online
// the master, who owns the ball, puts it back for everybody.
void MapManager_11::ReplaceLostBalls() {
  if (!spawnBallPos) return;
  NetworkManager* online = map_manager_11::RunningSession();
  if (online && !online->IsMasterClient()) return;
  const float floor = spawnBallPos->transform().position().y - kLostBallDepth;
  for (int i = BallCount() - 1; i >= 0; --i) {
    GameObject* ball = BallAt(i);
    if (ball->transform().position().y >= floor) continue;
    RemoveBall(*ball);
    SpawnNewBall();
  }
}

}  // namespace wr
