#include "maps/CandyBulletController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "services/PoolerManager.h"

namespace wr {

void CandyBulletController::OnEnable() {
  timeDestroy = kLifeSeconds;
  isLookShown = false;
}

// Chosen on the first frame of a flight: the pool makes its copies active for a moment at
// start-up, and those must not draw from the game's generator.
void CandyBulletController::ShowOneLook() {
  isLookShown = true;
  if (candyModes.empty()) return;
  const int shown = Random::IntExclusive(0, static_cast<int>(candyModes.size()));
  for (int i = 0; i < static_cast<int>(candyModes.size()); ++i)
    if (GameObject* look = candyModes[static_cast<std::size_t>(i)].get()) look->SetActive(i == shown);
}

void CandyBulletController::Update(float dt) {
  if (!isLookShown) ShowOneLook();
  timeDestroy -= dt;
  if (timeDestroy < 0) {
    if (PoolerManager* pool = PoolerManager::Instance)
      pool->EnQueueObject(tags, &gameObject());
    else
      gameObject().SetActive(false);
    return;
  }
  Transform& t = transform();
  t.SetPosition(t.position() - vec3::forward * (kSpeed * dt));
  t.SetRotation(Euler(0, kSpinDegrees * dt, 0) * t.rotation());
}

}  // namespace wr
