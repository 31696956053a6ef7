/*
 * Steers a bot to push a ball at the opposing goal. `Init` fixes the goal from the team,
 * `FindTarget` picks a ball, and `Movement` recomputes the point behind it on each call, since the
 * ball moves.
 */
#include "bots/MovementMap_11.h"

#include "bots/BotController.h"
#include "maps/MapManager_11.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace wr {

void MovementMap_11::Init() {
  targetGoal = controller->body().idTeam == 0 ? 1 : 0;
  nomalized = 1;
  if (GameManager::Instance) mapManager_11 = GameManager::Instance->GetComponent<MapManager_11>();
}

// With the ball at x = 4, the goal at x = 10 and a distance of 1, the result is x = 3.
Vec3 MovementMap_11::PointBehind(Vec3 ball, Vec3 goal, float distance) {
  Vec3 away = ball - goal;
  const float length = glm::length(away);
  // A ball on the goal's own position gives no direction to normalise.
  if (length < 1e-4f) return ball;
  return ball + away / length * distance;
}

// Needs `mapManager_11` to be set; `Movement` checks it first.
Vec3 MovementMap_11::GoalPosition() const {
  const auto& goal = mapManager_11->goals[static_cast<std::size_t>(targetGoal)];
  return goal ? goal->transform().position() : vec3::zero;
}

void MovementMap_11::Movement() {
  Player& bot = controller->body();
  if (!mapManager_11) return;
  if (!bot.target || !bot.target->activeInHierarchy() || bot.target->isDestroying()) {
    controller->StopMoving();
    FindTarget();
    return;
  }
  const Vec3 goal = GoalPosition();
  posAroundBall = PointBehind(bot.target->transform().position(), goal, nomalized);
  if (Distance(controller->position(), posAroundBall) > kLinedUp) {
    controller->GoTo(posAroundBall);
    return;
  }
  if (Random::IntInclusive(0, 1) == 0) controller->JumpForwardStopAI();
  controller->GoTo(goal);
}

void MovementMap_11::FindTarget() {
  Player& bot = controller->body();
  bot.target.Reset();
  const int balls = mapManager_11 ? mapManager_11->BallCount() : 0;
  // The target stays empty here, so `Movement` keeps the bot standing and asks again on its next
  // call.
  if (balls < kBallsBeforeChasing) return;
  bot.target = mapManager_11->BallAt(Random::IntExclusive(0, balls));
}

}  // namespace wr
