/*
 * Splits a shot into two stages. Update counts down and Shoot only sets the animator's trigger;
 * the candy, puff and sound wait for the animation to send Event_Shoot back through
 * OnAnimationEvent. The event name must therefore match the one in the animation.
 */
#include "maps/CannonController.h"

#include "match/EffectSound.h"
#include "match/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "services/PoolerManager.h"

namespace wr {
namespace cannon_controller {
constexpr int kPuff = 25;
// Whole seconds, with both 3 and 7 possible.
float NextDelay() { return static_cast<float>(Random::IntInclusive(3, 7)); }
}  // namespace cannon_controller

void CannonController::Awake() {
  if (!animator) animator = GetComponent<Animator>();
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  timeToShoot = cannon_controller::NextDelay();
}

void CannonController::Update(float dt) {
  if (!GameManager::Instance || !GameManager::Instance->isGameStart) return;
  if (timeToShoot < 0) {
    Shoot();
    // The next delay starts with the animation, not with the candy leaving the muzzle.
    timeToShoot = cannon_controller::NextDelay();
  } else {
    timeToShoot -= dt;
  }
}

void CannonController::Shoot() {
  if (animator) animator->SetTrigger("Shoot");
}

void CannonController::OnAnimationEvent(const std::string& name) {
  if (name == "Event_Shoot") Event_Shoot();
}

void CannonController::Event_Shoot() {
  if (fx) fx->Emit(cannon_controller::kPuff);
  PlayEffectSound(audioSource.get());
  if (PoolerManager* pool = PoolerManager::Instance) {
    // Candies spin in flight, so a reused one is turned back to a neutral rotation.
    if (GameObject* candy = pool->SpawnFormPool(canndyBullet, transform().position()))
      candy->transform().SetRotation(kIdentityRotation);
  }
}

}  // namespace wr
