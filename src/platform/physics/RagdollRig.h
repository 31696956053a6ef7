#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

enum class RagdollMode { Active = 0, Kinematic = 1, Disabled = 2 };

// Limbs of a character as physics bodies joined by constraints. Active: the limbs fall and
// are pushed by physics and the root object follows the pelvis; Kinematic: limb bodies follow
// the animated pose and push others; Disabled: no limb bodies, the animator alone poses.
class RagdollRig : public Component {
 public:
  struct Limb {
    std::string bone;    // child path of the animated model, e.g. "Model/Body/ArmL"
    std::string parent;  // bone it hangs from ("" for the pelvis)
    float radius = 0.15f;
    float length = 0.4f;
    float mass = 1.f;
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
  void OnDisable() override;
  void LateUpdate(float dt) override;

 private:
  std::vector<Limb> limbs_;
  RagdollMode mode_ = RagdollMode::Disabled;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr
