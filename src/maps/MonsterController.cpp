/*
 * Chases the nearest participant still in the round, but only after Init has switched it on. Each
 * Update takes the first case that applies: return home when too far out, choose a target, stop
 * and attack within reach, drop a target chased too long, or keep walking. The attack animation
 * reports back through OnAnimationEvent, which lands the blow and clears the target so that the
 * next Update chooses afresh.
 */
#include "maps/MonsterController.h"

#include "match/EffectSound.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace wr {

void MonsterController::Awake() {
  if (!animator) animator = GetComponentInChildren<Animator>(true);
  if (!ai) ai = GetComponent<NavAgent>();
  if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void MonsterController::Init() {
  transform().SetParent(nullptr, true);
  isActive = true;
}

Vec3 MonsterController::Home() const {
  const GameManager* gm = GameManager::Instance;
  // Without that anchor, home is wherever the monster stands, so the distance is zero and it does
  // not turn back.
  if (!gm || gm->itemPosList.size() <= kHomeAnchor) return transform().position();
  return gm->itemPosList[kHomeAnchor];
}

void MonsterController::Update(float dt) {
  if (!isActive || !ai) return;
  if (Distance(transform().position(), Home()) > kHomeRange) {
    target.Reset();
    Walk(Home());
    return;
  }
  if (!target) {
    // If nobody qualifies, target stays empty and the search repeats on the next Update.
    ChooseNearest();
    return;
  }
  if (Distance(transform().position(), target->transform().position()) <= kReach) {
    ai->Stop();
    if (animator) {
      animator->SetBool("Run", false);
      animator->SetBool("Attack", true);
    }
    return;
  }
  if (time_ < 0) {
    target.Reset();
    time_ = kRechooseSeconds;
    return;
  }
  // Only time spent walking after a target counts towards choosing again; standing within reach
  // does not use it up.
  time_ -= dt;
  Walk(target->transform().position());
}

void MonsterController::Walk(Vec3 to) {
  if (animator) {
    animator->SetBool("Attack", false);
    animator->SetBool("Run", true);
  }
  // Undoes the Stop made within reach, before the new destination is set.
  ai->Resume();
  ai->SetDestination(to);
}

void MonsterController::ChooseNearest() {
  const GameManager* gm = GameManager::Instance;
  if (!gm) return;
  const Vec3 here = transform().position();
  float best = 0;
  for (const Ref<Player>& entry : gm->playerList) {
    const Player* p = entry.get();
    if (!p || p->playerInfo.isEliminated) continue;
    const float d = Distance(here, p->transform().position());
    // Relies on target being empty on entry, so the first candidate is taken whatever best holds.
    // Distances 9, 4, 6 select 9, then 4, and keep 4; a tie keeps the earlier entry.
    if (!target || d < best) {
      target = &p->gameObject();
      best = d;
    }
  }
}

void MonsterController::OnAnimationEvent(const std::string& name) {
  if (name == kStrikeEvent) Attack();
}

void MonsterController::Attack() {
  PlayEffectSound(audioSource.get());
  target.Reset();
  const Vec3 at = hand ? hand->transform().position() : transform().position();
  // The blow lands on whichever participants are near the hand at this moment, so a target that
  // has stepped away is missed and a bystander can be hit.
  for (Collider* c : Physics::OverlapSphere(at, kHandReach, false))
    if (c->CompareTag(tags::kPlayer) || c->CompareTag(tags::kBot))
      if (Player* p = c->GetComponent<Player>()) p->ResetPlayer();
}

}  // namespace wr
