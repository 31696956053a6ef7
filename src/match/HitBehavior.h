#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace wr {

class Player;
class ParticleSystem;

// The punch every character has: 3 s cool-down, lands on the animation's impact event and
// knocks over every rival within reach of the foot.
class HitBehavior : public Component {
 public:
  static constexpr float kCoolDown = 3;
  static constexpr float kReach = 0.5f;
  static constexpr float kPower = 300;
  static constexpr int kHitSparks = 14;

  Ref<Player> player;
  bool isHitReady = false;
  float timeBetweenHit = kCoolDown;
  Ref<GameObject> foot;
  Ref<ParticleSystem> hitFx;   // the burst where a punch lands
  Ref<Player> rememberTarget;  // the last participant that hit this one

  void Awake() override;
  void Update(float dt) override;
  void HitKick();
  void OnHitEvent();
  // Knocks `victim` over from this puncher; false for a team-mate, who is spared.
  bool Blow(Player& victim);

 private:
  // The burst, the shapes and, when the local player is in it, the hit-stop of a punch that lands.
  void ShowImpact(const std::vector<Player*>& struck);
};

}  // namespace wr
