/*
 * Walks the bot to one map point at a time: arriving or running out of time clears targetPoint,
 * and the following call draws a new one.
 */
#include "bots/MovementMap_7.h"

#include "bots/BotController.h"
#include "match/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace wr {

void MovementMap_7::Movement() {
  const std::vector<Vec3>& points = GameManager::Instance->itemPosList;
  if (targetPoint < 0 || targetPoint >= static_cast<int>(points.size())) {
    FindTarget();
    return;
  }
  const Vec3 goal = points[static_cast<std::size_t>(targetPoint)];
  resetTargetTime -= Time::deltaTime();
  if (Distance(controller->position(), goal) < kArrival || resetTargetTime <= 0) {
    targetPoint = kNoPoint;
    return;
  }
  controller->GoTo(goal);
}

void MovementMap_7::FindTarget() {
  resetTargetTime = kRetargetSeconds;
  const int count = static_cast<int>(GameManager::Instance->itemPosList.size());
  // With 5 points the draw gives 2, 3 or 4; with 2 or fewer there is nothing to roam to and the
  // bot keeps kNoPoint.
  targetPoint = count > kFirstRoamPoint ? Random::IntExclusive(kFirstRoamPoint, count) : kNoPoint;
}

}  // namespace wr
