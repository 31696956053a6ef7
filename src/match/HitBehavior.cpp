/*
 * Runs a punch in two stages. HitKick spends the cool-down and triggers the animation; OnHitEvent
 * later gathers the participants around the foot, passes each to Blow, and hands those really
 * struck to ShowImpact. Update only refills the cool-down, so a punch that meets nobody costs as
 * much as one that lands.
 */
#include "match/HitBehavior.h"

#include <algorithm>

#include "match/CharacterAudio.h"
#include "match/CheckCollision.h"
#include "match/GameManager.h"
#include "match/HitStop.h"
#include "match/MatchServices.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/SquashStretch.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
void HitBehavior::Awake() {
  if (!player) player = GetComponent<Player>();
}

void HitBehavior::Update(float dt) {
  // The timer stands still while a punch is ready. Since isHitReady starts false, the first punch
  // also waits the full 3 seconds.
  if (isHitReady) return;
  timeBetweenHit -= dt;
  if (timeBetweenHit < 0) {
    timeBetweenHit = kCoolDown;
    isHitReady = true;
  }
}

void HitBehavior::HitKick() {
  // A refused press, in the air or too early, returns before the cool-down is spent.
  if (!isHitReady || !player || !player->isGround) return;
  isHitReady = false;
  if (player->animator) player->animator->SetTrigger("Hit");
}

void HitBehavior::OnHitEvent() {
  if (!player) return;
  if (player->characterAudio) player->characterAudio->PlaySound(CharacterAudio::kPunch, 0.5f);
  // Without a foot the reach is measured from the character's own position.
  Vec3 at = foot ? foot->transform().position() : transform().position();
  std::vector<Player*> victims;
  for (Collider* c : Physics::OverlapSphere(at, kReach, false)) {
    Player* victim = ParticipantOf(*c);
    // The puncher's own colliders can lie within the sphere, and so can ones that belong to no
    // participant.
    if (!victim || victim == player.get()) continue;
    if (std::find(victims.begin(), victims.end(), victim) != victims.end()) continue;  // several limbs
    victims.push_back(victim);
  }
  std::vector<Player*> struck;
  for (Player* victim : victims) {
    if (hitFx) {
      hitFx->transform().SetPosition(victim->transform().position() + Vec3(0, 1, 0));
      hitFx->Emit(kHitSparks);
    }
    // Spared team-mates stay out of struck, so a punch that meets only them shows no impact.
    if (Blow(*victim)) struck.push_back(victim);
    if (player->isMainPlayer && MatchServices::Installed()) MatchServices::Get().AddQuestPunch(1);
  }
  if (!struck.empty()) ShowImpact(struck);
}

// The victims' own squash comes with their knock-over; the puncher lunges into the blow.
void HitBehavior::ShowImpact(const std::vector<Player*>& struck) {
  if (auto* shape = GetComponent<SquashStretch>()) shape->Play(SquashStretch::Moment::Punch);
  const Player* local = GameManager::Instance ? GameManager::Instance->player.get() : nullptr;
  if (!local) return;
  // Time freezes only if the local player threw or took the blow, and once per punch however many
  // were struck.
  if (local == player.get() || std::find(struck.begin(), struck.end(), local) != struck.end())
    HitStop::Freeze();
}

bool HitBehavior::Blow(Player& victim) {
  GameManager* gm = GameManager::Instance;
  // Team numbers count only on team maps; elsewhere equal idTeam values spare nobody.
  if (gm && gm->mapMechanism.isTeamGame && victim.idTeam == player->idTeam) return false;
  if (victim.checkCollision)
    victim.checkCollision->BecomeRagdoll(player->transform().position() + Vec3(1, 1, 1), kPower, false);
  // Recorded on the victim, so its own component knows who struck it last.
  if (victim.hitBehavior) victim.hitBehavior->rememberTarget = player.get();
  return true;
}

}  // namespace wr
