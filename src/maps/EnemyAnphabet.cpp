/*
 * Makes a creature flee the nearest target reported by its FindTarget, and stand idle when there
 * is none. Update steers afresh each frame, while a collision with an empty-handed participant
 * hands the creature over and destroys it.
 */
#include "maps/EnemyAnphabet.h"

#include "match/FindTarget.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collision.h"

namespace wr {

void EnemyAnphabet::Awake() {
  Enemy::Awake();
  if (!findTarget) findTarget = GetComponentInChildren<FindTarget>(true);
}

void EnemyAnphabet::SetRun(bool on) {
  if (animator) animator->SetBool("Run", on);
}

void EnemyAnphabet::Update(float) {
  if (isStopMove || !ai) return;
  GameObject* chaser = findTarget ? findTarget->targetNearest.get() : nullptr;
  if (!chaser) {
    ai->Stop();
    SetRun(false);
    return;
  }
  const Vec3 here = transform().position();
  Vec3 toChaser = chaser->transform().position() - here;
  float len = glm::length(toChaser);
  // A chaser on the very same spot gives a zero direction instead of a division by zero.
  Vec3 d = len > 0 ? toChaser / len : vec3::zero;
  ai->Resume();
  // The goal is one unit directly away: from the origin, a chaser at (3, 0, 4) gives (-0.6, 0,
  // -0.8).
  ai->SetDestination(here - d);
  SetRun(true);
}

void EnemyAnphabet::OnCollisionEnter(const Collision& collision) {
  // Two catchers touching in the same step: only the first gets the creature.
  if (caught_ || !collision.gameObject) return;
  GameObject& other = *collision.gameObject;
  if (!other.CompareTag(tags::kPlayer) && !other.CompareTag(tags::kBot)) return;
  Player* catcher = other.GetComponent<Player>();
  if (!catcher || catcher->isGrab) return;
  caught_ = true;
  catcher->GrabEnemy(Player::kGrabCreature);
  GameObject::Destroy(&gameObject());
}

}  // namespace wr
