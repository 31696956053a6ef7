#include "match/AbilityButton.h"

#include "match/GameManager.h"
#include "match/HitBehavior.h"
#include "match/Player.h"
#include "match/ShootingBehavior.h"
#include "platform/input/Input.h"

namespace wr {

void AbilityButton::Init(float coolDown) {
  timeBetweenHit = coolDown;
  isInitCompete = true;
}

Player* AbilityButton::LocalPlayer() const {
  GameManager* gm = GameManager::Instance;
  return gm ? gm->player.get() : nullptr;
}

void AbilityButton::Update(float) {
  Player* p = LocalPlayer();
  if (!isInitCompete || !p) return;
  if (kind == Kind::Punch) {
    HitBehavior* hit = p->hitBehavior.get();
    if (!hit) return;
    fillCountDown = hit->isHitReady ? 0 : hit->timeBetweenHit * 0.3f;
    if (Input::GetKeyDown("e")) OnHitBtn();
  } else {
    ShootingBehavior* gun = p->shootingBehavior.get();
    if (!gun) return;
    fillCountDown = gun->isShootReady ? 0 : gun->timeBetweenHit / timeBetweenHit;
    if (Input::GetKeyDown("f")) OnHitBtn();
  }
}

void AbilityButton::OnHitBtn() {
  Player* p = LocalPlayer();
  if (!p) return;
  if (kind == Kind::Punch) {
    if (p->hitBehavior && p->hitBehavior->isHitReady) p->hitBehavior->HitKick();
  } else if (p->shootingBehavior && p->shootingBehavior->isShootReady) {
    p->shootingBehavior->OnShoot();
  }
}

}  // namespace wr
