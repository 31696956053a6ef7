#pragma once
#include "platform/core/Math.h"

namespace wr {

class Collider;
class GameObject;
class Rigidbody;

// A contact notice. `collider` is the other side; `gameObject` its object (use its tag).
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;  // the other side's body, if it has one
  Vec3 point{0, 0, 0};             // first contact point, world space
  Vec3 normal{0, 1, 0};            // pointing from the other side toward this one
  Vec3 relativeVelocity{0, 0, 0};
};

}  // namespace wr
