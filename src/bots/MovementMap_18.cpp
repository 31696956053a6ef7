#include "bots/MovementMap_18.h"

#include "bots/BotController.h"
#include "maps/M18_Tower.h"
#include "maps/MapManager_18.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"

namespace wr {

void MovementMap_18::Init() {
  timeToCheck = Random::Real(kCheckMin, kCheckMax);
  if (GameManager::Instance) mapManager_18 = GameManager::Instance->GetComponent<MapManager_18>();
}

void MovementMap_18::OnCollisionEnter(const Collision& collision) { StandOn(collision); }
void MovementMap_18::OnCollisionStay(const Collision& collision) { StandOn(collision); }

// The tower under the bot's feet, not one whose side it brushed: a failed jump at a higher
// tower leaves the bot where it was.
void MovementMap_18::StandOn(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("M18_Tower")) return;
  auto* tower = collision.gameObject->GetComponent<M18_Tower>();
  if (tower && tower->topHeight() <= controller->position().y + kFeetTolerance) currentTower = tower;
}

void MovementMap_18::Movement() {
  const float dt = Time::deltaTime();
  if (isJumpNear) {
    FollowJumpPlan(dt);
    return;
  }
  timeToCheck -= dt;
  if (timeToCheck < 0) {
    timeToCheck = Random::Real(kCheckMin, kCheckMax);
    FindTarget();
  }
  Player& bot = controller->body();
  if (!bot.target) return;
  const Vec3 goal = bot.target->transform().position();
  if (IsBelowCurrentTower(goal)) {
    // Towers move: a level neighbour chosen a moment ago may be lower now. Never step down.
    bot.target.Reset();
    controller->StopMoving();
    return;
  }
  if (Distance(controller->position(), goal) <= kArrival)
    controller->StopMoving();
  else
    controller->GoTo(goal);
}

bool MovementMap_18::IsBelowCurrentTower(Vec3 point) const {
  return currentTower && point.y < currentTower->topHeight() - kLevel;
}

void MovementMap_18::FollowJumpPlan(float dt) {
  timeToMove -= dt;
  if (timeToMove < 0) {
    JumpAndEndPlan();
    return;
  }
  Player& bot = controller->body();
  if (!bot.target) {
    EndJumpPlan();
    return;
  }
  const Vec3 goal = bot.target->transform().position();
  if (Distance(controller->position(), goal) <= kJumpReach)
    JumpAndEndPlan();
  else
    controller->GoTo(goal);
}

// The jump goes where the bot faces, so it turns to the tower it means to reach first: one
// still turning on its way would leap off to the side.
void MovementMap_18::JumpAndEndPlan() {
  Player& bot = controller->body();
  if (bot.target) {
    const Vec3 toward = Horizontal(bot.target->transform().position() - controller->position());
    const float length = Distance(toward, vec3::zero);
    if (length > 0.01f) bot.transform().SetRotation(LookRotation(toward / length));
  }
  bot.JumpForward(true);
  EndJumpPlan();
}

void MovementMap_18::EndJumpPlan() {
  isJumpNear = false;
  timeToMove = kJumpPlanSeconds;
}

// The first neighbour up to 1 higher is taken at once, for a jump; otherwise the last one of
// the same height, for a walk. Sunk neighbours and lower ones are never chosen.
void MovementMap_18::FindTarget() {
  if (!currentTower) return;
  const float here = currentTower->topHeight();
  M18_Tower* level = nullptr;
  for (const Ref<M18_Tower>& next : currentTower->towerAroundList) {
    if (!next || next->isSunk || !next->centerPos) continue;
    const float rise = next->topHeight() - here;
    if (rise > kLevel && rise <= kMaxClimb + kLevel) {
      controller->body().target = next->centerPos;
      isJumpNear = true;
      return;
    }
    if (rise >= -kLevel && rise <= kLevel) level = next.get();
  }
  if (level) controller->body().target = level->centerPos;
}

}  // namespace wr
