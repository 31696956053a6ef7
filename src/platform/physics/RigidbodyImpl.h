#pragma once
// Engine-internal state of a Rigidbody: a Bullet body whose compound holds the shapes of the
// solid colliders on its object and children.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/ColliderImpl.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

class PhysicsWorld;

struct Rigidbody::Impl {
  explicit Impl(Rigidbody& rb);
  ~Impl();

  // Pose of the object (the body itself sits at the centre of mass).
  btTransform ObjectPose() const;
  void SetObjectPose(const btTransform& pose, bool teleport);
  // Rebuilds the compound from the parts: child poses, centre of mass, mass and inertia.
  void Rebuild();
  void ApplyMassAndFlags();
  // After the body entered the world (adding it resets some of this).
  void ApplyActivation();
  void ApplyGravity();
  // Follows parts that code moved (animated pieces on child objects) and lists those whose
  // scale changed: their shapes must be rebuilt. Parts on the body's own object share its
  // version (`objectVersion`), so their chain of parents is not walked again.
  void SyncParts(TransformVersion objectVersion, std::vector<Collider::Impl*>& rescaled);
  // The write-back moved the object from version `before` to `after`: parts on it that were
  // in step still are, as a move changes neither their scale nor their place on the body.
  void KeepOwnPartsInStep(TransformVersion before, TransformVersion after);
  bool kinematic() const { return self.isKinematic_; }
  // False while the body uses its only shape directly.
  bool usesCompound() const { return body->getCollisionShape() == &compound; }
  bool fullyFrozen() const { return frozen[0] && frozen[1] && frozen[2]; }

  Rigidbody& self;
  PhysicsWorld& world;
  btCompoundShape compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider::Impl*> parts;  // child i of the compound is parts[i]
  btVector3 centerOfMass{0, 0, 0};     // in the object's frame
  btVector3 velocityBeforeStep{0, 0, 0};
  bool live = false;
  bool dirty = true;  // parts changed since the last rebuild
  std::size_t listIndex = 0;
  TransformVersion syncedVersion = ~TransformVersion{0};
  bool movedByCode = false;  // a kinematic move this step, for the write-back
  std::optional<btVector3> targetPosition;
  std::optional<btQuaternion> targetRotation;
  bool frozen[3] = {false, false, false};
  float sleepThreshold = -1;  // below 0: Bullet's default
};

}  // namespace wr
