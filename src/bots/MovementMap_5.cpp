#include "bots/MovementMap_5.h"

#include "bots/BotController.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace wr {

void MovementMap_5::Movement() {
  SearchMonster();
  if (!monsterTarget) {
    MovementMap_12::Movement();
    return;
  }
  controller->body().target.Reset();
  controller->GoTo(FleePoint(controller->position(), monsterTarget->transform().position()));
}

// The search runs on while a monster is marked, so the mark goes once the monster is out of
// sight and the bot gets back on the course.
void MovementMap_5::SearchMonster() {
  if (timeBetweenFind >= 0) {
    timeBetweenFind -= Time::deltaTime();
    return;
  }
  timeBetweenFind = kSearchSeconds;
  monsterTarget.Reset();
  for (Collider* c : Physics::OverlapSphere(controller->position(), kSightRadius))
    if (c->CompareTag(tags::kMonster)) {
      monsterTarget = &c->gameObject();
      return;
    }
}

Vec3 MovementMap_5::FleePoint(Vec3 here, Vec3 monster) {
  const Vec3 away = Horizontal(here - monster);
  const float length = glm::length(away);
  // Standing right on it: back off down the course.
  const Vec3 direction = length < 1e-4f ? Vec3(0, 0, -1) : away / length;
  return here + direction * kFleeStep;
}

}  // namespace wr
