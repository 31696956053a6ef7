/*
 * Keeps a bot walking between the match's way points. Movement drives it: without a target it
 * calls FindTarget, which turns currentSpawnPos into a target and restarts the give-up clock. Once
 * the point is reached or given up, Movement draws the next index and clears the target, so the
 * bot sets off again on a later call.
 */
#include "bots/MovementMap_13.h"

#include <algorithm>

#include "bots/BotController.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"

namespace wr {
namespace movement_map_13 {

const std::vector<Ref<GameObject>>* WayPoints() {
  GameManager* gm = GameManager::Instance;
  NoteListOnMap* notes = gm ? gm->noteListOnMap.get() : nullptr;
  return notes ? &notes->notes : nullptr;
}

int Count() {
  const auto* points = WayPoints();
  return points ? static_cast<int>(points->size()) : 0;
}

}  // namespace movement_map_13

void MovementMap_13::Init() {
  if (controller->ai) controller->ai->nextWaypointDistance = kCornerReach;
  const int count = movement_map_13::Count();
  if (count > 0) currentSpawnPos = Random::IntExclusive(0, count);
}

int MovementMap_13::NextIndex(int current, float height, int count) {
  // With twelve points or fewer, split equals count and every draw comes from the deck. With 20
  // points, a bot at height -2 that reached point 3 draws from 12 to 19, and after point 14 from 0
  // to 11.
  const int split = std::min(kTopPoints, count);
  const bool onTop = current < split;
  // On the floor below, a bot takes turns between the floor and the deck; on the deck it
  // stays on the deck.
  const bool toTop = height <= kLowerLevel ? !onTop : onTop;
  // The lower bound of 1 keeps the range from being empty when there are no points; FindTarget
  // then refuses index 0.
  if (toTop || split == count) return Random::IntExclusive(0, std::max(split, 1));
  return Random::IntExclusive(split, count);
}

void MovementMap_13::Movement() {
  Player& bot = controller->body();
  if (!bot.target) {
    FindTarget();
    return;
  }
  timeToGiveUp -= Time::deltaTime();
  const float distance = Distance(controller->position(), bot.target->transform().position());
  const bool halted = controller->ai && glm::length(controller->ai->velocity()) < 0.1f;
  if (distance < kArrival || (distance < kNearEnough && halted) || timeToGiveUp <= 0) {
    currentSpawnPos = NextIndex(currentSpawnPos, controller->position().y, movement_map_13::Count());
    bot.target.Reset();
    return;
  }
  controller->GoTo(bot.target->transform().position());
}

void MovementMap_13::FindTarget() {
  const auto* points = movement_map_13::WayPoints();
  if (!points || currentSpawnPos < 0 || currentSpawnPos >= static_cast<int>(points->size())) return;
  controller->body().target = (*points)[static_cast<std::size_t>(currentSpawnPos)].get();
  timeToGiveUp = kGiveUpSeconds;
}

}  // namespace wr
