/*
 * Runs one pooled flight at a time. OnEnable resets the timers, Init names the shooter and starts
 * the motion, and Update moves the shot until a trigger contact or the life timer sends it through
 * ReturnToPool. Until Init is called, isActive keeps the shot still and deaf to contacts.
 */
#include "maps/BulletManager.h"

#include "match/CheckCollision.h"
#include "match/HitBehavior.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "services/PoolerManager.h"

namespace wr {

// Every hand-out is a fresh flight.
void BulletManager::OnEnable() {
  isActive = false;
  isAllowExplode = false;
  time_ = kArmingSeconds;
  timeDestroy = kLifeSeconds;
}

void BulletManager::Init(Player& owner) {
  playerOwn = &owner;
  isActive = true;
}

void BulletManager::Update(float dt) {
  if (!isActive) return;
  time_ -= dt;
  // At speed 8 the 0.1 s of arming covers about 0.8 units, in which participants are passed
  // through without effect.
  if (time_ < 0) isAllowExplode = true;
  timeDestroy -= dt;
  if (timeDestroy < 0) {
    ReturnToPool();
    return;
  }
  transform().SetPosition(transform().position() + transform().forward() * (speed * dt));
}

void BulletManager::OnTriggerEnter(Collider& other) {
  if (!isActive) return;
  if (Player* victim = ParticipantOf(other)) {
    if (isAllowExplode) Hit(*victim);
  } else if (!other.isTrigger() && !other.attachedRigidbody()) {
    ReturnToPool();  // a wall or a post stops the shot
  }
}

void BulletManager::Hit(Player& victim) {
  const Vec3 here = transform().position();
  if (PoolerManager* pool = PoolerManager::Instance) pool->SpawnFormPool(fxExplode, here);
  // With no shooter left to push away from, the impact point serves as the origin of the blow.
  const Vec3 from = playerOwn ? playerOwn->transform().position() : here;
  if (victim.checkCollision) victim.checkCollision->BecomeRagdoll(from, kPower, false);
  if (victim.hitBehavior && playerOwn) victim.hitBehavior->rememberTarget = playerOwn.get();
  ReturnToPool();
}

void BulletManager::ReturnToPool() {
  // Cleared first, so a further contact during the same flight is ignored.
  isActive = false;
  if (PoolerManager* pool = PoolerManager::Instance)
    pool->EnQueueObject(tags, &gameObject());
  else
    gameObject().SetActive(false);
}

}  // namespace wr
