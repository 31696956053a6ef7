#pragma once
#include "platform/core/Component.h"

namespace wr {

class Player;
class RagdollRig;

// Contact rules of a character: obstacles, bullets and monsters throw it into ragdoll, the
// crown changes hands on touch, and the ragdoll recovers after 2 s on the ground.
class CheckCollision : public Component {
 public:
  static constexpr float kRecoverySeconds = 2;

  Ref<Player> player;
  Ref<RagdollRig> ragdollRig;
  Ref<GameObject> rootTranform;
  float timeToDeRagdoll = kRecoverySeconds;

  void Awake() override;
  void Update(float dt) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void BecomeRagdoll(Vec3 obstakelesPos, float powerValue, bool isFixDirection);
  // Limp without a push: the owner's stream carries the fall.
  void BecomeRagdollNetwork();
  void RemoveRagdoll();

 private:
  void TryStealCrown(GameObject& other);
};

}  // namespace wr
