#pragma once
#include <string>

#include "match/IProjectile.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Collider;
class Player;

// The straight shot of a gun, handed out by the object pool. It flies along its forward
// vector, arms after a moment so it never hits its own shooter, and throws the first
// participant it meets into ragdoll away from the shooter. It goes back to its pool on every
// way its flight can end: a hit, scenery in the way, or its time running out.
class BulletManager : public Component, public IProjectile {
 public:
  static constexpr float kPower = 600;
  static constexpr float kArmingSeconds = 0.1f;
  static constexpr float kLifeSeconds = 3;  // far enough to cross any arena

  float speed = 8;
  std::string fxExplode = "ExplodeFx";  // pooled impact effect
  std::string tags = "GunBullet";       // the pool it returns to
  bool isAllowExplode = false;
  float time_ = kArmingSeconds;
  float timeDestroy = kLifeSeconds;
  bool isActive = false;
  Ref<Player> playerOwn;  // the shooter

  void Init(Player& owner) override;
  void Update(float dt) override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnEnable() override;

 private:
  void Hit(Player& victim);
  void ReturnToPool();
};

}  // namespace wr
