#include "bots/MovementMap_2.h"

#include "bots/BotController.h"
#include "maps/MapManager_2.h"
#include "maps/SetBombManager.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace wr {
namespace {
bool HalfTheTime() { return Random::IntInclusive(0, 9) < 5; }
}  // namespace

void MovementMap_2::Init() {
  if (controller->isSillyBot) {
    controller->ratePouch = 9;
    controller->rateFollowPlayer = 7;
  }
  setBombManager = controller->body().GetComponent<SetBombManager>();
  if (GameManager::Instance) mapManager_2 = GameManager::Instance->GetComponent<MapManager_2>();
}

void MovementMap_2::Movement() {
  Player& bot = controller->body();
  if (!bot.target || !bot.target->activeInHierarchy()) {
    FindTarget();
    return;
  }
  const Vec3 goal = bot.target->transform().position();
  if (Distance(controller->position(), goal) >= kArrival) {
    controller->GoTo(goal);
    return;
  }
  if (controller->isTargetPlayer) {
    if (setBombManager) setBombManager->InsBomb();
    controller->isTargetPlayer = false;
  }
  bot.target.Reset();
}

void MovementMap_2::FindTarget() {
  Player& bot = controller->body();
  if (HalfTheTime()) {
    if (!setBombManager || !setBombManager->isBombReady) return;
    bot.target = ChooseRival();
    controller->isTargetPlayer = true;
  } else if (mapManager_2) {
    bot.target = mapManager_2->GetRandomNotes();
  }
}

// The human player for a smart bot, else a coin toss between the nearest rival and the
// human player. The autopilot is the human player itself, so it goes for the nearest rival.
GameObject* MovementMap_2::ChooseRival() {
  Player* human = GameManager::Instance ? GameManager::Instance->player.get() : nullptr;
  const bool towardsHuman = controller->isSmartBot || !HalfTheTime();
  if (towardsHuman && human && human != &controller->body() && human->gameObject().activeInHierarchy())
    return &human->gameObject();
  return controller->FindPlayerNearest();
}

}  // namespace wr
