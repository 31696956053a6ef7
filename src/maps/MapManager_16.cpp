/*
 * Counts down while the round runs and, each time the timer falls below zero, starts a coroutine
 * for the walkway at the current index. That coroutine spans many frames and shares the index with
 * the countdown, moving it on only as its last act.
 */
#include "maps/MapManager_16.h"

#include "maps/Map16_Path.h"
#include "maps/NavCutManager.h"
#include "maps/PlatformWarning.h"
#include "match/EffectSound.h"
#include "match/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"

namespace wr {

void MapManager_16::Update(float dt) {
  if (!GameManager::Instance || !GameManager::Instance->isGameStart) return;
  if (timeToDestroyFlatform < 0) {
    timeToDestroyFlatform = kStepPeriod;
    DestroyFlatform();
  } else {
    timeToDestroyFlatform -= dt;
  }
}

// The removal itself moves the index on, once the walkway is gone; an empty slot is skipped.
void MapManager_16::DestroyFlatform() {
  const auto index = static_cast<std::size_t>(flatformOrder);
  if (index >= flatformList.size()) return;
  if (flatformList[index])
    StartRoutine(ActiveDestroy(flatformOrder));
  else
    ++flatformOrder;
}

Routine MapManager_16::ActiveDestroy(int index) {
  Ref<Map16_Path> path = flatformList[static_cast<std::size_t>(index)];
  for (const Ref<GameObject>& note : path->noteObjectList)
    if (note) GameObject::Destroy(note.get());
  ShakeBeforeRemoval(path->gameObject(), kShakeSeconds, warningMaterial);
  PlayEffectSound(removeSound.get());
  co_await WaitSeconds(kShakeSeconds);
  if (path) GameObject::Destroy(&path->gameObject());
  if (navCutManager) navCutManager->ShowNav(index);
  // The 3 s shake ends within the 5 s period, so the next step sees the new index; a shake longer
  // than the period would start the same walkway twice.
  ++flatformOrder;
}

}  // namespace wr
