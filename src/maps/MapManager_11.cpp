#include "maps/MapManager_11.h"

#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/ParticleSystem.h"

namespace wr {

void MapManager_11::SpawnBallStart() {
  isBallStarted = true;
  for (int i = 0; i < kStartBalls; ++i) SpawnNewBall();
}

GameObject* MapManager_11::SpawnNewBall() {
  if (!spawnBallPos || !ballParent) return nullptr;
  return Instantiate(ballTemplate, spawnBallPos->transform().position(), kIdentityRotation,
                     &ballParent->transform());
}

void MapManager_11::SpawnGoalFx(Vec3 position) {
  GameObject* fx = Instantiate(goalFx, position);
  if (!fx) return;
  if (auto* confetti = fx->GetComponent<ParticleSystem>()) confetti->Emit(kGoalConfetti);
  GameObject::Destroy(fx, kGoalFxSeconds);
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

// A ball knocked over the boards would otherwise be gone for the rest of the round.
void MapManager_11::ReplaceLostBalls() {
  if (!spawnBallPos) return;
  const float floor = spawnBallPos->transform().position().y - kLostBallDepth;
  for (int i = BallCount() - 1; i >= 0; --i) {
    GameObject* ball = BallAt(i);
    if (ball->transform().position().y >= floor) continue;
    GameObject::Destroy(ball);
    SpawnNewBall();
  }
}

}  // namespace wr
