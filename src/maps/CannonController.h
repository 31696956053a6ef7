#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Animator;
class AudioSource;
class ParticleSystem;

// A candy cannon: every 3 to 7 s of the round it plays its shot, and at the shot's firing
// moment a candy leaves the muzzle (from the object pool) with a puff and a bang.
class CannonController : public Component {
 public:
  std::string canndyBullet = "CandyBullet";  // the candy's pool
  Ref<ParticleSystem> fx;                    // the muzzle puff
  Ref<Animator> animator;                    // found on this object
  Ref<AudioSource> audioSource;              // found on this object
  float timeToShoot = 3;

  void Shoot();
  void Event_Shoot();

  void Awake() override;
  void Update(float dt) override;
  void OnAnimationEvent(const std::string& name) override;
};

}  // namespace wr
