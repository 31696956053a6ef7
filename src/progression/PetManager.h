#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {

class Animator;
class NavAgent;
class Rigidbody;

// A pet in a round: it runs after its character on the navigation mesh to a spot beside it,
// rests when the character stands still, hops over jump points and is put back beside the
// character when it falls too far behind. It looks again every 60 frames, like a pet that
// keeps an eye on its owner.
class PetManager : public Component {
 public:
  static constexpr int kFramesPerLook = 60;
  static constexpr float kJumpUp = 150;
  static constexpr float kJumpForward = 30;

  Ref<GameObject> target_Follow;  // the followed character
  bool isRest = false;
  float timeToRest = 0;
  Ref<NavAgent> pathAgent;
  Vec3 offset{0, 0, 0};
  bool isActive = false;
  int petOrder = 0;
  std::vector<Ref<Animator>> petContents;  // one model per pet, each with its animator
  Ref<Rigidbody> rb;
  bool isGround = true;
  int preventUpdate = 0;

  // Follows `character` (a participant's object, moved by its Rigidbody) with model `order`;
  // without a character or such a model the pet goes.
  void Init(GameObject* character, int order);
  void JumpForward(bool isforward);
  void OnGround();
  void CheckRest();

  void Update(float dt) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void DrawOffset();
  Vec3 Goal() const;
  Animator* Model() const;
  void Remove();
};

}  // namespace wr
