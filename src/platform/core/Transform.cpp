/*
 * Keeps each object's local pose and its place in the tree, and works out world values only when
 * they are asked for. A setter writes the local value and takes a new stamp from one global
 * counter. A world read climbs to the root, compares the newest stamp on the way with the one its
 * cache was built from, and recomputes only if they differ. World setters convert into the
 * parent's space and end in the local setters, so those do the stamping.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace wr {

namespace {
// The last stamp handed out. Stamps only grow, so the newest stamp on a chain of parents
// changes with every change anywhere on it.
TransformVersion gLastStamp = 0;
}  // namespace

// Counting up first makes 1 the first stamp, so 0 means never changed. The caches start at the
// all-ones value instead, which makes their first read compute.
void Transform::MarkChanged() { stamp_ = ++gLastStamp; }

// A pose owed is a change still to come; the stamp it uses up is never anyone's version.
void Transform::SetPoseSource(PoseSource* source) {
  poseSource_ = source;
  ++gLastStamp;
}

TransformVersion Transform::lastStamp() { return gLastStamp; }

TransformVersion Transform::version() const {
  CatchUpPose();
  TransformVersion v = stamp_;
  for (const Transform* p = parent_; p; p = p->parent_) {
    // Each ancestor catches up before its stamp is read, since writing the owed pose may restamp
    // it. With stamps 5 here, 9 on the parent and 3 above it, the version is 9.
    p->CatchUpPose();
    v = std::max(v, p->stamp_);
  }
  return v;
}

// A pose still owed is written first, so a move made after the animator ran lands on top of it.
void Transform::SetLocalPosition(Vec3 p) {
  CatchUpPose();
  localPosition_ = p;
  MarkChanged();
}
void Transform::SetLocalRotation(Quat q) {
  CatchUpPose();
  // Keeps the rotation at unit length, so rounding errors do not build up over repeated turns.
  localRotation_ = glm::normalize(q);
  MarkChanged();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkChanged();
}
Vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation()); }
void Transform::SetLocalEulerAngles(Vec3 d) { SetLocalRotation(Euler(d)); }

const Mat4& Transform::localToWorld() const {
  CatchUpPose();
  // The parent's matrix is brought up to date first, so its worldVersion_ is its version.
  const Mat4* parentWorld = parent_ ? &parent_->localToWorld() : nullptr;
  // With a stamp of 5 here and a parent matrix of version 9, v is 9; a matrix cached at 5 is
  // rebuilt although nothing local changed.
  const TransformVersion v = parent_ ? std::max(stamp_, parent_->worldVersion_) : stamp_;
  if (v != worldVersion_) {
    // Applied to a point from right to left: scale, rotate, translate, and then the parent's
    // matrix.
    Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.f), localScale_);
    world_ = parentWorld ? *parentWorld * local : local;
    worldVersion_ = v;
  }
  return world_;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const {
  CatchUpPose();
  // Kept like the matrix: the parent's rotation first, so its rotationVersion_ is its version.
  const Quat parentRotation = parent_ ? parent_->rotation() : Quat(1, 0, 0, 0);
  const TransformVersion v = parent_ ? std::max(stamp_, parent_->rotationVersion_) : stamp_;
  if (v != rotationVersion_) {
    rotation_ = parent_ ? glm::normalize(parentRotation * localRotation_) : localRotation_;
    rotationVersion_ = v;
  }
  return rotation_;
}

// Multiplies the scales per axis up to the root and ignores rotations, so under a rotated,
// unevenly scaled parent it only approximates the matrix. It is not cached.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1)) : p);
}

void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(Vec3 d) { SetRotation(Euler(d)); }

Vec3 Transform::TransformPoint(Vec3 p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
Vec3 Transform::InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
Vec3 Transform::TransformDirection(Vec3 d) const { return rotation() * d; }
Vec3 Transform::InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

void Transform::LookAt(Vec3 target, Vec3 up) {
  Vec3 dir = target - position();
  // A target closer than this gives no usable direction, so the rotation is left alone.
  if (glm::length(dir) > 1e-6f) SetRotation(LookRotation(dir, up));
}

void Transform::DetachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_ || newParent == this) return;
  // IsChildOf counts a transform as its own child and walks up to the root, so descendants at any
  // depth are refused.
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // The active state and the world pose are read before any link changes, because both depend on
  // the old parent.
  bool wasActive = owner_.activeInHierarchy();
  Vec3 p = position();
  Quat r = rotation();
  Vec3 s = lossyScale();
  // The old parent_ decides which list holds this transform, so it must leave that list before
  // parent_ is overwritten.
  if (parent_)
    parent_->DetachChild(this);
  else
    owner_.DetachFromRoots();
  parent_ = newParent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    owner_.AttachToRoots();
  if (keepWorld) {
    Vec3 ps = parent_ ? parent_->lossyScale() : vec3::one;
    // Divides by the parent's size and puts its sign back: a world scale of 6 under -2 gives 6 / 2
    // * -1 = -3. The floor avoids dividing by zero.
    localScale_ = s / glm::max(glm::abs(ps), Vec3(1e-6f)) * glm::sign(ps);
    MarkChanged();
    SetPosition(p);
    SetRotation(r);
  } else {
    // The local values stand, but the world pose may not. Without a fresh stamp, moving under a
    // parent with older stamps could bring back a version that was already used.
    MarkChanged();
  }
  owner_.PropagateActive(wasActive);
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after the removal, so size() is the last valid slot: with three children, index 5
  // becomes 2 and the child goes last.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_.name() != head || c->owner_.isDestroying()) continue;
    if (slash == std::string_view::npos) return c;
    // If this child lacks the rest of the path, the loop goes on, so "a/b" can still match under a
    // second child named "a".
    if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace wr
