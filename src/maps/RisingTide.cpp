/*
 * Counts time only while the game runs, then lifts the object each frame.
 */
#include "maps/RisingTide.h"

#include "match/GameManager.h"
#include "platform/core/GameObject.h"

namespace wr {

void RisingTide::Update(float dt) {
  if (!GameManager::Instance || !GameManager::Instance->isGameStart) return;
  elapsed += dt;
  if (elapsed < delaySeconds) return;
  const Vec3 at = transform().position();
  if (at.y >= topHeight) return;
  // The clamp keeps the last step from overshooting `topHeight`.
  transform().SetPosition({at.x, std::min(topHeight, at.y + riseSpeed * dt), at.z});
}

}  // namespace wr
