#pragma once
#include <string>

#include "match/IProjectile.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Rigidbody;

// The bazooka's grenade, kept in the object pool: thrown as a dynamic body, it bursts on the
// first thing it touches and throws everyone near into ragdoll. One that touches nothing goes
// back to the pool when its time runs out.
class GaneralBullet : public Component, public IProjectile {
 public:
  static constexpr float kBlastRadius = 1;
  static constexpr float kPower = 500;

  Ref<Rigidbody> rb;
  bool isMainPlayer = false;  // thrown by this peer's own player
  int idTeamThrower = 0;      // on the team maps the thrower's team-mates are spared
  float deathtimer = 3;
  float timeToDestroy = 3;
  std::string tags = "GrenadeBullet";   // its pool
  std::string fxExplode = "ExplodeFx";  // pooled burst

  // Learns whether this peer's own player threw it, and for which team.
  void Init(Player& owner) override;
  void Update(float dt) override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void OnEnable() override;

 private:
  void Explode();
  void ReturnToPool();
};

}  // namespace wr
