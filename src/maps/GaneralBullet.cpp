/*
 * Runs a pooled grenade from throw to return. Init copies the thrower's details for the later
 * blast, and Update counts down the flight time. A collision or the timeout ends the flight, and
 * both ways finish in ReturnToPool, which readies the object for its next use.
 */
#include "maps/GaneralBullet.h"

#include <algorithm>
#include <vector>

#include "match/CheckCollision.h"
#include "match/GameManager.h"
#include "match/HitBehavior.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "services/PoolerManager.h"

namespace wr {

// A pooled grenade is reused, so each activation has to start with a full countdown.
void GaneralBullet::OnEnable() { timeToDestroy = deathtimer; }

void GaneralBullet::Init(Player& owner) {
  isMainPlayer = owner.isMainPlayer;
  idTeamThrower = owner.idTeam;
}

void GaneralBullet::Update(float dt) {
  timeToDestroy -= dt;
  if (timeToDestroy < 0) ReturnToPool();
}

void GaneralBullet::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject == &gameObject()) return;
  Explode();
}

void GaneralBullet::Explode() {
  const Vec3 here = transform().position();
  if (PoolerManager* pool = PoolerManager::Instance) pool->SpawnFormPool(fxExplode, here);
  GameManager* gm = GameManager::Instance;
  // Stays null unless this peer's own player threw it, so other throwers' blasts leave
  // rememberTarget alone.
  Player* thrower = isMainPlayer && gm ? gm->player.get() : nullptr;
  const bool spareTeam = gm && gm->mapMechanism.isTeamGame;
  std::vector<Player*> thrown;  // a body shows up once per collider
  for (Collider* c : Physics::OverlapSphere(here, kBlastRadius, false)) {
    Player* p = ParticipantOf(*c);
    if (!p || std::find(thrown.begin(), thrown.end(), p) != thrown.end()) continue;
    // Noted before the team check, so a spared team-mate's other colliders are skipped early as
    // well.
    thrown.push_back(p);
    if (spareTeam && p->idTeam == idTeamThrower) continue;
    if (p->checkCollision) p->checkCollision->BecomeRagdoll(here, kPower, false);
    if (thrower && p->idTeam == 0 && p->hitBehavior) p->hitBehavior->rememberTarget = thrower;
  }
  ReturnToPool();
}

void GaneralBullet::ReturnToPool() {
  timeToDestroy = deathtimer;
  // A kinematic body isn't moved by gravity or forces while it waits in the pool.
  if (rb) rb->SetKinematic(true);
  if (PoolerManager* pool = PoolerManager::Instance)
    pool->EnQueueObject(tags, &gameObject());
  else
    gameObject().SetActive(false);
}

}  // namespace wr
