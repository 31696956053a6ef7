#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"

namespace wr {

class Player;

// The gun (MAP_10) or bazooka (MAP_17) a character carries; armed by Init, cools down only
// while the round runs.
class ShootingBehavior : public Component {
 public:
  enum Style { kGun = 0, kBazooka = 1 };

  Ref<Player> player;
  bool isShootReady = false;
  float timeBetweenHit = 10;
  float timeDelayHit = 10;
  std::array<std::string, 2> bulletTemplates{"GunBullet", "GrenadeBullet"};
  std::array<Ref<GameObject>, 2> gun;
  int gunStyle = kGun;

  void Awake() override;
  void Update(float dt) override;
  void Init(float timeDelayGun, int GunStyle);
  void OnShoot();
  void OnShootEvent();
  // Another peer's participant threw a grenade: it flies here too.
  void OnShootNetwork();

 private:
  static constexpr float kMuzzle = 0.3f;  // from the bazooka to where the grenade leaves
  static constexpr float kThrowForce = 300;

  GameObject* TakeProjectile(Vec3 at) const;
  void LaunchBullet();
  void LaunchGrenade();
};

}  // namespace wr
