#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

enum class RagdollMode { Active = 0, Kinematic = 1, Disabled = 2 };

// Limbs of a character as physics bodies joined by constraints. Active: the limbs fall and
// are pushed by physics, and the pelvis is pulled along with the character's own body (the
// nearest Rigidbody at or above the rig), so a pushed character carries its limp limbs with it;
// Kinematic: limb bodies follow the animated pose and push others; Disabled: no limb bodies,
// the animator alone poses. Limbs never collide with the character's body or each other.
class RagdollRig : public Component {
 public:
  struct Limb {
    std::string bone;    // child path of the animated model, e.g. "Model/Body/ArmL"
    std::string parent;  // bone it hangs from ("" for the pelvis)
    float radius = 0.15f;
    float length = 0.4f;  // end to end, caps included, along the bone's local Y axis
    float mass = 1.f;
    Vec3 center{0, 0, 0};  // of the capsule, in the bone's space
    bool hinge = false;    // bends about the bone's X axis only (elbow, knee); else a cone
  };
  explicit RagdollRig(std::vector<Limb> limbs);
  ~RagdollRig() override;

  RagdollMode mode() const { return mode_; }
  void SetMode(RagdollMode m);
  // Pushes every limb (applied to the pelvis and spread to the rest).
  void AddForce(Vec3 force);
  Vec3 pelvisPosition() const;

  struct Impl;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate(float dt) override;

 private:
  std::vector<Limb> limbs_;
  RagdollMode mode_ = RagdollMode::Disabled;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr
