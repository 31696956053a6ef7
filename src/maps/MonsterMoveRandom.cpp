/*
 * Each frame of an active monster runs the scan countdown first, then either chases the
 * participant in `target` or walks to the way point in `targetFree`. Within this class the scan
 * alone sets or clears `target`, so a chase can switch only when a scan runs. The blow is driven
 * separately by the animation's strike event and hits whoever is near the hand then.
 */
#include "maps/MonsterMoveRandom.h"

#include "match/EffectSound.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace wr {
namespace monster_move_random {
bool IsParticipant(const Collider& c) { return c.CompareTag(tags::kPlayer) || c.CompareTag(tags::kBot); }
}  // namespace monster_move_random

void MonsterMoveRandom::Awake() {
  if (!animator) animator = GetComponentInChildren<Animator>(true);
  if (!ai) ai = GetComponent<NavAgent>();
  if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void MonsterMoveRandom::Update(float dt) {
  if (!isActive || !ai) return;
  Scan(dt);
  if (target)
    Chase();
  else
    Roam();
}

void MonsterMoveRandom::Scan(float dt) {
  // Between scans `target` is kept, even when it has left the scan radius.
  if (timeBetweenFind >= 0) {
    timeBetweenFind -= dt;
    return;
  }
  timeBetweenFind = kScanSeconds;
  // Cleared first, so a scan that finds nobody sends the monster back to roaming.
  target.Reset();
  for (Collider* c : Physics::OverlapSphere(transform().position(), kScanRadius))
    if (monster_move_random::IsParticipant(*c)) {
      target = &c->gameObject();
      return;
    }
}

void MonsterMoveRandom::Roam() {
  ai->speed = kRoamSpeed;
  if (!targetFree) {
    NoteListOnMap* notes = GameManager::Instance ? GameManager::Instance->noteListOnMap.get() : nullptr;
    if (!notes) return;
    // The walk begins on the next frame; a null draw is simply repeated then.
    targetFree = notes->GetRandomNotes();
    return;
  }
  const Vec3 goal = targetFree->transform().position();
  if (Distance(transform().position(), goal) > kReach) {
    // A chase may have left the agent stopped.
    ai->Resume();
    ai->SetDestination(goal);
    if (animator) animator->SetBool("Run", true);
  } else {
    // Arrived: the next frame draws a new way point.
    targetFree.Reset();
  }
}

void MonsterMoveRandom::Chase() {
  ai->speed = kChaseSpeed;
  const Vec3 quarry = target->transform().position();
  const bool near = Distance(transform().position(), quarry) <= kReach;
  if (near) {
    ai->Stop();
  } else {
    ai->Resume();
    ai->SetDestination(quarry);
  }
  if (animator) {
    animator->SetBool("Attack", near);
    animator->SetBool("Run", !near);
  }
}

void MonsterMoveRandom::OnAnimationEvent(const std::string& name) {
  if (name == kStrikeEvent) Attack();
}

void MonsterMoveRandom::Attack() {
  PlayEffectSound(audioSource.get());
  const Vec3 at = hand ? hand->transform().position() : transform().position();
  for (Collider* c : Physics::OverlapSphere(at, kHandReach, false))
    if (monster_move_random::IsParticipant(*c))
      if (Player* p = c->GetComponent<Player>()) p->ResetPlayer();
}

}  // namespace wr
