#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class AudioSource;
class ParticleSystem;

// A projectile dispenser: holds a loaded shot, and once started fires it along its own up
// axis every second plus its shooting delay. The shots' strength varies in an order every
// peer shares, so all see the same volleys.
class Dispenser : public Component {
 public:
  static constexpr float kReloadSeconds = 1;
  static constexpr float kShotLifeSeconds = 6;  // a shot lying on the course is cleared away

  std::string projectileTemplate;  // a physics body
  Ref<ParticleSystem> fx;
  float shootingDelay = 1;  // from loading a shot to firing it
  float power = 10;         // the impulse of a shot at multiplier 1
  Ref<GameObject> arrowsParent;
  Ref<AudioSource> audioSource;
  Ref<GameObject> currentArrow;
  bool isActive = false;
  float timeToShoot = 0;
  float delayToSpawn = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate(float dt) override;
  void Active() { isActive = true; }

 private:
  void Load();
  void Shoot();
};

}  // namespace wr
