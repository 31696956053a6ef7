#pragma once
// Engine-internal state of a Collider: its Bullet shape and where it sits in the world.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

class PhysicsWorld;

struct Collider::Impl {
  // Off: not in the world. Static: own fixed object. Trigger: own ghost object (static or
  // riding a body). Part: a child shape of a body's compound.
  enum class State { Off, Static, Trigger, Part };

  explicit Impl(Collider& c);
  ~Impl();

  // The Bullet shape for the current size and scale; rebuilt when either changed. Null for a
  // mesh without triangles (it then never enters the world).
  btCollisionShape* EnsureShape();
  // The object's scale changed since the shape was built.
  bool ShapeOutdated() const;
  // World pose of the shape: the object's position and rotation, moved by the scaled centre.
  btTransform WorldPose() const;
  Vec3 ClosestPoint(Vec3 worldPoint);
  // World triangles of the shape (boxes exactly, round shapes approximated).
  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<unsigned>& indices);

  Collider& self;
  PhysicsWorld& world;
  bool live = false;  // between OnEnable and OnDisable
  State state = State::Off;
  Rigidbody::Impl* body = nullptr;            // Part, or a Trigger that rides a body
  std::unique_ptr<btCollisionObject> object;  // Static and Trigger
  std::size_t listIndex = 0;                  // place in the world's list of own objects
  const Transform* transform = nullptr;       // the object's, kept for the per-step checks
  TransformVersion syncedVersion = ~TransformVersion{0};

 private:
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btTriangleIndexVertexArray> meshData_;
  Vec3 shapeScale_{0, 0, 0};
  bool sizeChanged_ = true;
  friend class Collider;
};

}  // namespace wr
