#include "match/HitBehavior.h"

#include "match/CharacterAudio.h"
#include "match/CheckCollision.h"
#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace wr {
void HitBehavior::Awake() {
  if (!player) player = GetComponent<Player>();
}

void HitBehavior::Update(float dt) {
  if (isHitReady) return;
  timeBetweenHit -= dt;
  if (timeBetweenHit < 0) {
    timeBetweenHit = kCoolDown;
    isHitReady = true;
  }
}

void HitBehavior::HitKick() {
  if (!isHitReady || !player || !player->isGround) return;
  isHitReady = false;
  if (player->animator) player->animator->SetTrigger("Hit");
}

void HitBehavior::OnHitEvent() {
  if (!player) return;
  if (player->characterAudio) player->characterAudio->PlaySound(CharacterAudio::kPunch, 0.5f);
  Vec3 at = foot ? foot->transform().position() : transform().position();
  std::vector<Player*> victims;
  for (Collider* c : Physics::OverlapSphere(at, kReach, false)) {
    Player* victim = ParticipantOf(*c);
    if (!victim || victim == player.get()) continue;
    if (std::find(victims.begin(), victims.end(), victim) != victims.end()) continue;  // several limbs
    victims.push_back(victim);
  }
  for (Player* victim : victims) {
    if (hitFx) {
      hitFx->transform().SetPosition(victim->transform().position() + Vec3(0, 1, 0));
      hitFx->SetActive(false);
      hitFx->SetActive(true);
    }
    Blow(*victim);
    if (player->isMainPlayer && MatchServices::Installed()) MatchServices::Get().AddQuestPunch(1);
  }
}

void HitBehavior::Blow(Player& victim) {
  GameManager* gm = GameManager::Instance;
  if (gm && gm->mapMechanism.isTeamGame && victim.idTeam == player->idTeam) return;
  if (victim.checkCollision)
    victim.checkCollision->BecomeRagdoll(player->transform().position() + Vec3(1, 1, 1), kPower, false);
  if (victim.hitBehavior) victim.hitBehavior->rememberTarget = player.get();
}

}  // namespace wr
