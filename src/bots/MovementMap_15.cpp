#include "bots/MovementMap_15.h"

#include "bots/BotController.h"
#include "maps/MapManager_15.h"
#include "maps/WallMomentManager.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"

namespace wr {

void MovementMap_15::Init() {
  if (!GameManager::Instance) return;
  if (auto* map = GameManager::Instance->GetComponent<MapManager_15>())
    wallMomentManager = map->wallMomentManager;
}

void MovementMap_15::Movement() {
  Player& bot = controller->body();
  if (!bot.target) {
    FindTarget();
    return;
  }
  // Steering in the air only drifts a bot over the edge; it waits to land.
  if (bot.isGround && Distance(controller->position(), bot.target->transform().position()) > kArrival)
    controller->GoTo(bot.target->transform().position());
  else
    controller->StopMoving();
}

void MovementMap_15::FindTarget() {
  if (wallMomentManager) controller->body().target = wallMomentManager->RandomNote();
}

}  // namespace wr
