/*
 * Drives one action button of the local player. Each frame Update reads the state of the behaviour
 * that matches kind, draws it on the veil and turns a key press into a button click. Taps and key
 * presses both end in OnHitBtn, which tests readiness itself because Press does not. Update does
 * nothing until Init has run and a local player exists.
 */
#include "match/AbilityButton.h"

#include "match/BombCarrier.h"
#include "match/GameManager.h"
#include "match/HitBehavior.h"
#include "match/Player.h"
#include "match/ShootingBehavior.h"
#include "platform/input/Input.h"

namespace wr {

void AbilityButton::Init(float coolDown) {
  timeBetweenHit = coolDown;
  // A repeated Init still changes the cool-down but adds no second listener, which would run
  // OnHitBtn twice per click.
  if (button && !isInitCompete)
    button->AddListener([self = Ref<AbilityButton>(this)] {
      if (self) self->OnHitBtn();
    });
  isInitCompete = true;
}

void AbilityButton::ShowCoolDown(float fill) {
  if (fillCountDown) fillCountDown->fillAmount = fill;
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
    // The fill grows with the punch's timeBetweenHit: 2 gives 0.6, and about 3.3 covers the icon.
    ShowCoolDown(hit->isHitReady ? 0 : hit->timeBetweenHit * 0.3f);
    if (Input::GetKeyDown("e")) Press();
  } else if (kind == Kind::Bomb) {
    UpdateBomb(*p);
  } else {
    ShootingBehavior* gun = p->shootingBehavior.get();
    if (!gun) return;
    // The gun's value over this button's own: 4 against the default 10 fills 0.4. The coolDown
    // given to Init is the divisor, so it must not be 0.
    ShowCoolDown(gun->isShootReady ? 0 : gun->timeBetweenHit / timeBetweenHit);
    if (Input::GetKeyDown("f")) Press();
  }
}

BombCarrier* AbilityButton::CarriedBomb(Player& local) {
  if (!setBombOnPlayer) setBombOnPlayer = local.GetComponent<BombCarrier>();
  return setBombOnPlayer.get();
}

void AbilityButton::UpdateBomb(Player& local) {
  BombCarrier* bomb = CarriedBomb(local);
  if (!bomb) return;
  ShowCoolDown(bomb->BombReady() ? 0 : bomb->TimeToReady() * 0.1f);
  GameManager* gm = GameManager::Instance;
  // gm needs no null check: Update gets here only with a player, which LocalPlayer took from the
  // same instance.
  if (gm->mapMechanism.isActiveBombGame && gm->isGameStart && Input::GetKeyDown("f")) Press();
}

// A key press clicks the button itself, so it sounds and squeezes like a tap.
void AbilityButton::Press() {
  if (button)
    button->Click();
  else
    OnHitBtn();
}

void AbilityButton::OnHitBtn() {
  Player* p = LocalPlayer();
  if (!p) return;
  if (kind == Kind::Punch) {
    if (p->hitBehavior && p->hitBehavior->isHitReady) p->hitBehavior->HitKick();
  } else if (kind == Kind::Bomb) {
    BombCarrier* bomb = CarriedBomb(*p);
    if (bomb && bomb->BombReady()) bomb->InsBomb();
  } else if (p->shootingBehavior && p->shootingBehavior->isShootReady) {
    p->shootingBehavior->OnShoot();
  }
}

}  // namespace wr
