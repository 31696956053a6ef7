/*
 * Sends a bot after rivals with bombs or off to random floor pieces. Movement lets DodgeBomb act
 * first, then has FindTarget choose a goal, and then walks there until it arrives or the clock
 * runs out. The flag isTargetPlayer has to match the target, since it decides whether arriving
 * drops a bomb.
 */
#include "bots/MovementMap_2.h"

#include "bots/BotController.h"
#include "maps/BombController.h"
#include "maps/MapManager_2.h"
#include "maps/SetBombManager.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace wr {
namespace {
// Five of the ten equally likely values, 0 to 4, give true.
bool HalfTheTime() { return Random::IntInclusive(0, 9) < 5; }
}  // namespace

void MovementMap_2::Init() {
  if (controller->isSillyBot) {
    controller->ratePouch = 9;
    controller->rateFollowPlayer = 7;
  }
  if (controller->ai) controller->ai->nextWaypointDistance = kCornerReach;
  setBombManager = controller->body().GetComponent<SetBombManager>();
  if (GameManager::Instance) mapManager_2 = GameManager::Instance->GetComponent<MapManager_2>();
}

void MovementMap_2::Movement() {
  if (DodgeBomb()) return;
  Player& bot = controller->body();
  if (!bot.target || !bot.target->activeInHierarchy()) {
    FindTarget();
    return;
  }
  // Time spent dodging does not count, because DodgeBomb has already returned from Movement by
  // then.
  resetTargetTime -= Time::deltaTime();
  if (resetTargetTime <= 0) {
    bot.target.Reset();
    controller->isTargetPlayer = false;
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
  resetTargetTime = kRetargetSeconds;
  Player& bot = controller->body();
  if (HalfTheTime()) {
    // With no bomb ready the bot is left without a target, so the next Movement call tosses again
    // until the draw falls on a floor piece.
    if (!setBombManager || !setBombManager->isBombReady) return;
    bot.target = ChooseRival();
    controller->isTargetPlayer = true;
  } else if (mapManager_2) {
    bot.target = mapManager_2->GetRandomNotes();
    // A mark left from a rival who fell (or from a hunt) would drop the bomb on the piece.
    controller->isTargetPlayer = false;
  }
}

bool MovementMap_2::DodgeBomb() {
  if (!controller->isSmartBot) return false;
  const Vec3 here = controller->position();
  for (Collider* c : Physics::OverlapSphere(here, kBombWariness, false)) {
    auto* bomb = c->GetComponent<BombController>();
    if (!bomb || bomb->isExplode) continue;
    // Height is dropped so that the step stays level. With the bomb 2 units east, the goal lies 3
    // units west of the bot, 5 from the bomb. Right on top of the bomb there is no direction to
    // normalise, so the bot backs away from where it faces.
    Vec3 away = here - bomb->transform().position();
    away.y = 0;
    const float length = glm::length(away);
    const Vec3 direction = length > 0.01f ? away / length : -controller->body().transform().forward();
    controller->GoTo(here + direction * 3.f);
    return true;
  }
  return false;
}

// The human player for a smart bot, else a coin toss between the nearest rival and the
// human player. The autopilot is the human player itself, so it goes for the nearest rival.
GameObject* MovementMap_2::ChooseRival() {
  Player* human = GameManager::Instance ? GameManager::Instance->player.get() : nullptr;
  // A smart bot goes for the human without a toss. If the human is inactive or is this very bot,
  // the nearest rival is taken instead.
  const bool towardsHuman = controller->isSmartBot || !HalfTheTime();
  if (towardsHuman && human && human != &controller->body() && human->gameObject().activeInHierarchy())
    return &human->gameObject();
  return controller->FindPlayerNearest();
}

}  // namespace wr
