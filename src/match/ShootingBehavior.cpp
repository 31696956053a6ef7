#include "match/ShootingBehavior.h"

#include "match/CharacterAudio.h"
#include "match/GameManager.h"
#include "match/IProjectile.h"
#include "match/Player.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "services/PoolerManager.h"

namespace wr {
namespace {
constexpr int kClipShot = 4;
}

void ShootingBehavior::Awake() {
  if (!player) player = GetComponent<Player>();
}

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
  if (timeBetweenHit < 0) {
    isShootReady = true;
    timeBetweenHit = timeDelayHit;
    // A bot chooses its next target once it can shoot again.
    if (player && !player->isMainPlayer) player->target.Reset();
  }
}

void ShootingBehavior::OnShoot() {
  if (!player || player->isRagdoll || !isShootReady) return;
  isShootReady = false;
  if (gunStyle == kGun) {
    if (player->animator) player->animator->SetTrigger("Shoot");
  } else {
    LaunchBullet();
  }
}

void ShootingBehavior::OnShootEvent() {
  if (player && player->characterAudio) player->characterAudio->PlaySound(kClipShot, 0.5f);
  if (gunStyle == kGun) LaunchBullet();
}

// Projectiles come from the object pool under their template's name, so a round of gun
// fire creates and destroys nothing.
void ShootingBehavior::LaunchBullet() {
  const std::string& name = bulletTemplates[gunStyle];
  if (!Templates::Has(name) || !PoolerManager::Instance || !player) return;  // no projectile pieces
  Vec3 from = transform().position() + Vec3(0, 0.5f, 0);
  GameObject* bullet = PoolerManager::Instance->SpawnFormPool(name, from);
  if (!bullet) return;
  bullet->transform().SetRotation(transform().rotation());
  if (auto* projectile = bullet->GetComponent<IProjectile>()) projectile->Init(*player);
}

}  // namespace wr
