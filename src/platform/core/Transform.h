#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/PoseSource.h"

namespace wr {

class GameObject;

using TransformVersion = std::uint64_t;

// Position, rotation and scale relative to a parent; world values are derived and cached.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const {
    CatchUpPose();
    return localPosition_;
  }
  Quat localRotation() const {
    CatchUpPose();
    return localRotation_;
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetPositionAndRotation(Vec3 p, Quat q);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 degrees);

  Vec3 forward() const { return rotation() * vec3::forward; }
  Vec3 right() const { return rotation() * vec3::right; }
  Vec3 up() const { return rotation() * vec3::up; }

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const;
  Vec3 InverseTransformDirection(Vec3 d) const;

  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  // Rotates by Euler degrees in local space.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation() * Euler(degrees)); }
  void LookAt(Vec3 worldTarget, Vec3 up = vec3::up);

  Transform* parent() const { return parent_; }
  // Re-parents; with keepWorld the world pose is kept, otherwise the local values are.
  void SetParent(Transform* newParent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  // Child by name or relative path "a/b"; searches inactive children too.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();

  // Changes on every change of this transform or an ancestor, to a value it never had before;
  // lets caches (physics, render) notice moves without callbacks.
  TransformVersion version() const;

  // The pose this transform is owed (an animator's bone), caught up before any read or move
  // of it or of anything below it; nullptr for none.
  PoseSource* poseSource() const { return poseSource_; }
  void SetPoseSource(PoseSource* source);

  // Moves with every change of any transform and every pose owed: while it stands still,
  // nothing anywhere moved, so a cache of every transform (the physics world) is up to date.
  static TransformVersion lastStamp();

 private:
  friend class GameObject;
  friend class Engine;
  void MarkChanged();
  void DetachChild(Transform* child);
  void CatchUpPose() const {
    if (poseSource_) poseSource_->CatchUpPose();
  }

  GameObject& owner_;
  Transform* parent_ = nullptr;
  PoseSource* poseSource_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  // A change stamps only the transform itself; its children see it through version(), so a
  // move costs the same however many objects hang below.
  TransformVersion stamp_ = 0;
  mutable Mat4 world_{1.f};
  mutable TransformVersion worldVersion_ = ~TransformVersion{0};  // the version world_ is of
  mutable Quat rotation_{1, 0, 0, 0};                             // world rotation, cached like world_
  mutable TransformVersion rotationVersion_ = ~TransformVersion{0};
};

}  // namespace wr
