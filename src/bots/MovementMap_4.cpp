/*
 * Makes a bot dig gems and carry them home. Movement ranks its duties by the order of its tests:
 * flee the danger point, take a full load home, dig when near the mine, else walk to a dig spot.
 */
#include "bots/MovementMap_4.h"

#include "bots/BotController.h"
#include "maps/SetGemManager.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"

namespace wr {

void MovementMap_4::Init() {
  gemManager = controller->body().GetComponent<SetGemManager>();
  if (controller->ai) controller->ai->nextWaypointDistance = kCornerReach;
}

// Does no range check of its own: Movement first makes sure that the list reaches index 19.
const Vec3& MovementMap_4::Point(int index) const {
  return GameManager::Instance->itemPosList[static_cast<std::size_t>(index)];
}

void MovementMap_4::Movement() {
  if (!gemManager || GameManager::Instance->itemPosList.size() <= kLastDigSpot) return;
  const Vec3 here = controller->position();
  if (Distance(here, Point(kDanger)) < kDangerRadius) {
    // Forgotten so that the nearest spot is chosen afresh from wherever the flight ends.
    digSpot = -1;
    controller->FleeFrom(Point(kDanger));
    return;
  }
  // Tested before the mine, or a loaded bot would stay there.
  if (gemManager->isFull) {
    controller->GoTo(Point(kHome));
    return;
  }
  if (Distance(here, Point(kMine)) < kDigReach) {
    if (!gemManager->isActive) {
      controller->StopMoving();
      gemManager->StartSwing();
    }
    return;
  }
  if (digSpot < 0) {
    FindTarget();
    return;
  }
  controller->GoTo(Point(digSpot));
}

// The nearest spot round the mine (ties to the lower number).
void MovementMap_4::FindTarget() {
  const Vec3 here = controller->position();
  int best = kFirstDigSpot;
  for (int i = kFirstDigSpot + 1; i <= kLastDigSpot; ++i)
    if (Distance(here, Point(i)) < Distance(here, Point(best))) best = i;
  digSpot = best;
}

}  // namespace wr
