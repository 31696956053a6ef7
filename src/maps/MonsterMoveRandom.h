#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Animator;
class AudioSource;
class NavAgent;

// The roaming monster: ambles between the map's way points; every 3 s it looks for the first
// participant within 10 and chases it (at a run, yet slower than a bean), striking whoever is
// within reach of its hand, which sends them back to their last save point.
class MonsterMoveRandom : public Component {
 public:
  static constexpr float kScanRadius = 10;
  static constexpr float kScanSeconds = 3;
  static constexpr float kFirstScanSeconds = 5;
  static constexpr float kRoamSpeed = 1;
  static constexpr float kChaseSpeed = 3;
  static constexpr float kReach = 2;      // it stops and strikes within this
  static constexpr float kHandReach = 1;  // the blow lands on whoever is this close to the hand
  static constexpr const char* kStrikeEvent = "Attack";

  bool isActive = false;
  Ref<GameObject> target;
  Ref<GameObject> targetFree;
  Ref<Animator> animator;
  Ref<NavAgent> ai;
  Ref<AudioSource> audioSource;
  Ref<GameObject> hand;
  float timeBetweenFind = kFirstScanSeconds;

  void Awake() override;
  void Start() override { isActive = true; }
  void Update(float dt) override;
  void OnAnimationEvent(const std::string& name) override;
  // The blow, at the strike of its animation.
  void Attack();

 private:
  void Scan(float dt);
  void Roam();
  void Chase();
};

}  // namespace wr
