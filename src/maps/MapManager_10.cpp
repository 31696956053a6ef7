#include "maps/MapManager_10.h"

#include "maps/NavCutManager.h"
#include "maps/PlatformWarning.h"
#include "match/EffectSound.h"
#include "match/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"

namespace wr {

void MapManager_10::Update(float dt) {
  if (!GameManager::Instance || !GameManager::Instance->isGameStart) return;
  if (timeToDestroyFlatform < 0) {
    timeToDestroyFlatform = kStepPeriod;
    DestroyFlatform();
  } else {
    timeToDestroyFlatform -= dt;
  }
}

// A step that starts a removal leaves the index where it is: the next step finds that
// platform gone and only moves on, which paces removals one per two steps.
void MapManager_10::DestroyFlatform() {
  if (flatformOrder > kLastPlatform) return;
  const auto index = static_cast<std::size_t>(flatformOrder);
  if (index >= flatformList.size() || !flatformList[index]) {
    ++flatformOrder;
    return;
  }
  StartRoutine(ActiveDestroy(flatformOrder));
}

Routine MapManager_10::ActiveDestroy(int index) {
  Ref<GameObject> platform = flatformList[static_cast<std::size_t>(index)];
  ShakeBeforeRemoval(*platform, kShakeSeconds, warningMaterial);
  PlayEffectSound(removeSound.get());
  co_await WaitSeconds(kShakeSeconds);
  if (platform) GameObject::Destroy(platform.get());
  if (navCutManager) navCutManager->ShowNav(index);
}

}  // namespace wr
