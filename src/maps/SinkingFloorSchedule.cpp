/*
 * Accumulates round time and activates each wave's plates once.
 */
#include "maps/SinkingFloorSchedule.h"

#include "maps/MoveUpDown.h"
#include "match/GameManager.h"

namespace wr {

void SinkingFloorSchedule::Update(float dt) {
  if (!GameManager::Instance || !GameManager::Instance->isGameStart) return;
  roundTime += dt;
  // Waves due together start in one frame; the first one not due holds back those after it.
  while (started_ < waves.size() && roundTime >= waves[started_].startAfter) {
    for (const Ref<MoveUpDown>& plate : waves[started_].plates)
      if (plate) plate->Active();
    ++started_;
  }
}

}  // namespace wr
