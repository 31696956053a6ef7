/*
 * Cycles between loading and firing on the physics step. Start loads the first shot, then
 * FixedUpdate runs timeToShoot down and calls Shoot, which sets delayToSpawn; when that runs out,
 * Load sets timeToShoot again. With a shooting delay of 1 s, shots come about 2 s apart.
 */
#include "maps/Dispenser.h"

#include "match/EffectSound.h"
#include "online/NetworkManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace dispenser {
constexpr int kPuff = 20;

// The session's shared multipliers; a map played on its own (no session manager yet) draws
// them from a sequence of its own, in the same order.
float NextMultiplier() {
  static RandomNetwork standalone;
  RandomNetwork& shared = NetworkManager::Instance ? NetworkManager::Instance->randomNetwork : standalone;
  return shared.RandomValue0812Number();
}
}  // namespace dispenser

void Dispenser::Awake() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  // Load dereferences this holder, so it needs a fallback before Start runs.
  if (!arrowsParent) arrowsParent = &gameObject();
}

void Dispenser::Start() { Load(); }

void Dispenser::FixedUpdate(float dt) {
  if (!isActive) return;
  if (delayToSpawn > 0) {
    delayToSpawn -= dt;
    if (delayToSpawn <= 0) Load();
  } else if (timeToShoot > 0) {
    timeToShoot -= dt;
  } else {
    Shoot();
  }
}

void Dispenser::Load() {
  timeToShoot = shootingDelay;
  Transform& holder = arrowsParent->transform();
  currentArrow = Instantiate(projectileTemplate, holder.position(), holder.rotation(), &holder);
  // Kinematic while loaded, so gravity does not pull the shot off its holder.
  if (Rigidbody* body = currentArrow ? currentArrow->GetComponent<Rigidbody>() : nullptr)
    body->SetKinematic(true);
}

void Dispenser::Shoot() {
  // Drawn before the check for a missing shot, so every firing uses up one value and the shared
  // order stays in step.
  const float multiplier = dispenser::NextMultiplier();
  if (fx) fx->Emit(dispenser::kPuff);
  PlayEffectSound(audioSource.get());
  delayToSpawn = kReloadSeconds;
  GameObject* shot = currentArrow.get();
  if (!shot) return;
  // Detached with its world pose kept, so later movement of the holder does not drag the shot
  // along.
  shot->transform().SetParent(nullptr, true);
  if (Rigidbody* body = shot->GetComponent<Rigidbody>()) {
    // A kinematic body ignores forces, so this must come before the impulse.
    body->SetKinematic(false);
    body->AddForce(transform().up() * power * multiplier, ForceMode::Impulse);
  }
  GameObject::Destroy(shot, kShotLifeSeconds);
  currentArrow.Reset();
}

}  // namespace wr
