/*
 * Numbers the towers by list position at the start, then drives two movements from one step
 * counter once the round runs. A timer starts a coroutine that advances the counter and lifts
 * randomly picked towers, while the plane climbs every frame at a speed proportional to that
 * counter.
 */
#include "maps/MapManager_18.h"

#include "maps/M18_Tower.h"
#include "match/EffectSound.h"
#include "match/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace wr {

void MapManager_18::Start() {
  for (std::size_t i = 0; i < towerList.size(); ++i)
    if (towerList[i]) towerList[i]->idTower = static_cast<int>(i);
}

void MapManager_18::Update(float dt) {
  if (!GameManager::Instance || !GameManager::Instance->isGameStart) return;
  if (plane) {
    Transform& t = plane->transform();
    // The plane stands still until the first step; after step 10 it climbs 10 * 0.005 = 0.05 units
    // per second.
    t.SetPosition(t.position() + Vec3(0, dt * kPlaneRisePerStep * static_cast<float>(numberOfStep), 0));
  }
  if (timeToTowerRises < 0) {
    timeToTowerRises = kStepPeriod;
    StartRoutine(TowerRises());
  } else {
    timeToTowerRises -= dt;
  }
}

// Every tower raised in one step goes to the same height, so one picked twice ends there too.
Routine MapManager_18::TowerRises() {
  ++numberOfStep;
  const float height = stepTower * static_cast<float>(numberOfStep);
  const int count = Random::IntInclusive(2, 5);
  for (int i = 0; i < count && !towerList.empty(); ++i) {
    const auto index = static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(towerList.size())));
    if (M18_Tower* tower = towerList[index].get()) {
      Tweens::LocalMoveY(tower->transform(), height, kRiseSeconds);
      tower->SetPoint();
      PlayEffectSound(riseSound.get());
    }
    // Five picks take about 0.5 s, well inside the 3 s period, so one step's picks are over before
    // the next step changes the counter.
    co_await WaitSeconds(kBetweenTowers);
  }
}

}  // namespace wr
