#include "bots/MovementMap_16.h"

#include "bots/BotController.h"
#include "maps/Map16_Path.h"
#include "maps/MapManager_16.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/nav/NavAgent.h"

namespace wr {

void MovementMap_16::Init() {
  if (controller->ai) controller->ai->nextWaypointDistance = kCornerReach;
  if (GameManager::Instance) mapManager_16 = GameManager::Instance->GetComponent<MapManager_16>();
}

void MovementMap_16::Movement() {
  Player& bot = controller->body();
  if (!bot.target) {
    FindTarget();
    return;
  }
  const Vec3 goal = bot.target->transform().position();
  if (Distance(controller->position(), goal) <= kArrival)
    controller->StopMoving();
  else
    controller->GoTo(goal);
}

// A walkway drawn uniformly, drawn again while it is gone, at most 60 times; then any way
// point of the map. A walkway whose markers are already taken gives nothing this frame.
void MovementMap_16::FindTarget() {
  Player& bot = controller->body();
  if (mapManager_16 && !mapManager_16->flatformList.empty()) {
    const int count = static_cast<int>(mapManager_16->flatformList.size());
    for (int draw = 0; draw < kMaxDraws; ++draw) {
      const Ref<Map16_Path>& path =
          mapManager_16->flatformList[static_cast<std::size_t>(Random::IntExclusive(0, count))];
      if (path) {
        bot.target = path->GetRandomNote();
        return;
      }
    }
  }
  GameManager* gm = GameManager::Instance;
  if (gm && gm->noteListOnMap) bot.target = gm->noteListOnMap->GetRandomNotes();
}

}  // namespace wr
