#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Animator;
class CharacterAudio;
class Collider;

// The stomping giant: it turns on the spot until somebody comes into its sight inside its
// arena, then charges to where they stood and strikes there with one of three attacks. Its
// turn direction and attack follow a sequence every peer shares. Whoever moves away in time
// is missed; whoever its hit collider touches is knocked over.
class MonsterClicked : public Component {
 public:
  static constexpr float kTurnDegreesPerSecond = 50;
  static constexpr float kChargeSpeed = 20;
  static constexpr float kStrikeRange = 1;
  static constexpr float kArenaRadius = 26;
  static constexpr float kLongestCharge = 10;
  static constexpr int kArenaAnchor = 1;
  static constexpr int kAttackKinds = 3;
  static constexpr int kTurnDirections = 2;
  static constexpr int kFootStepSound = 0;
  static constexpr int kStrikeSound = 1;

  float target_x = 0, target_y = 0, target_z = 0;
  bool isReadyAttack = false;
  Ref<Animator> animator;
  Ref<CharacterAudio> characterAudio;
  bool isAttack = false;
  Ref<Collider> hitCollider;
  float time_ = kLongestCharge;
  int dirRotate = 1;
  std::vector<int> random03List;  // values below 2 and below 3
  int random03NumCount = 0;

  void Awake() override;
  void Update(float dt) override;
  void OnTriggerEnter(Collider& other) override;
  // The end of a strike (or of the longest charge): back to turning.
  void EventAttack();
  void EventFootStep();
  // The next value of the sequence below `maxValue`, skipping the others; a draw that wraps
  // to the start takes the first value as it is.
  int RandomValue03Number(int maxValue);

 private:
  void Turn(float dt);
  void Charge(float dt);
  void Strike();
  void SetHitting(bool on);
  Vec3 Arena() const;
};

}  // namespace wr
