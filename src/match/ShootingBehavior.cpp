/*
 * Runs the cooldown and firing of a carried weapon. Init picks the weapon and its delay, Update
 * counts down to readiness, and OnShoot spends that readiness. The gun then only starts an
 * animation, and its bullet leaves in OnShootEvent; the bazooka throws its grenade at once and
 * tells the other peers. Both take their projectile from the pool through TakeProjectile.
 */
#include "match/ShootingBehavior.h"

#include "match/CharacterAudio.h"
#include "match/GameManager.h"
#include "match/IProjectile.h"
#include "match/MatchNetwork.h"
#include "match/Player.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Rigidbody.h"
#include "services/PoolerManager.h"

namespace wr {
void ShootingBehavior::Awake() {
  if (!player) player = GetComponent<Player>();
}

// The style is also the index into the gun and template arrays, so it must be 0 or 1. The first
// shot waits a full delay, like later ones.
void ShootingBehavior::Init(float timeDelayGun, int GunStyle) {
  for (int i = 0; i < static_cast<int>(gun.size()); ++i)
    if (gun[i]) gun[i]->SetActive(i == GunStyle);
  gunStyle = GunStyle;
  timeBetweenHit = timeDelayHit = timeDelayGun;
}

void ShootingBehavior::Update(float dt) {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->isGameStart || isShootReady) return;
  timeBetweenHit -= dt;
  // The full delay is restored here but does not run until a shot clears the ready flag: with a
  // delay of 2, the count stays at 2 while the weapon is ready.
  if (timeBetweenHit < 0) {
    isShootReady = true;
    timeBetweenHit = timeDelayHit;
    // A bot chooses its next target once it can shoot again.
    if (player && !player->isMainPlayer) player->target.Reset();
  }
}

void ShootingBehavior::OnShoot() {
  // A press while in ragdoll or cooling down returns before the flag is cleared, so it costs
  // nothing.
  if (!player || player->isRagdoll || !isShootReady) return;
  isShootReady = false;
  if (gunStyle == kGun) {
    if (player->animator) player->animator->SetTrigger("Shoot");
  } else {
    LaunchGrenade();
    if (MatchNetwork* online = MatchNetwork::Running())
      online->SendRPC("ShootGrenade", MessageTarget::Others);
  }
}

// Throws without touching the cooldown and without sending again, so the message does not bounce
// between peers.
void ShootingBehavior::OnShootNetwork() {
  if (gunStyle == kBazooka) LaunchGrenade();
}

// The punch sound plays whatever the style, but only the gun releases a projectile here.
void ShootingBehavior::OnShootEvent() {
  if (player && player->characterAudio) player->characterAudio->PlaySound(CharacterAudio::kPunch, 0.5f);
  if (gunStyle == kGun) LaunchBullet();
}

// Projectiles come from the object pool under their template's name, so a round of gun
// fire creates and destroys nothing.
GameObject* ShootingBehavior::TakeProjectile(Vec3 at) const {
  const std::string& name = bulletTemplates[gunStyle];
  if (!Templates::Has(name) || !PoolerManager::Instance) return nullptr;  // no projectile pieces
  return PoolerManager::Instance->SpawnFormPool(name, at);
}

void ShootingBehavior::LaunchBullet() {
  if (!player) return;
  GameObject* bullet = TakeProjectile(transform().position() + Vec3(0, 0.5f, 0));
  if (!bullet) return;
  bullet->transform().SetRotation(transform().rotation());
  if (auto* projectile = bullet->GetComponent<IProjectile>()) projectile->Init(*player);
}

// Thrown out of the bazooka's muzzle along its right-hand side, which is where it points.
void ShootingBehavior::LaunchGrenade() {
  if (!player) return;
  // Without a bazooka object the throw starts from the character's own transform.
  const Transform& weapon = gun[kBazooka] ? gun[kBazooka]->transform() : transform();
  const Vec3 along = weapon.right();
  GameObject* grenade = TakeProjectile(weapon.position() + along * kMuzzle);
  if (!grenade) return;
  if (auto* projectile = grenade->GetComponent<IProjectile>()) projectile->Init(*player);
  if (auto* body = grenade->GetComponent<Rigidbody>()) {
    // Forces do not move a kinematic body, so this must come before AddForce.
    body->SetKinematic(false);
    body->AddForce(along * kThrowForce);
  }
}

}  // namespace wr
