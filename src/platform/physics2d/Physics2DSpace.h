#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class b2Body;
class b2Fixture;
class b2World;

namespace wr {

class Collider2D;
class Rigidbody2D;

// One 2D physics world (a minigame's board), stepped once per fixed step. Bodies and colliders
// below this object live in its local frame: x right, y up, in its own units, so moving or
// popping the board around them does not disturb the simulation.
class Physics2DSpace : public Component {
 public:
  static constexpr float kUnitsPerMeter = 100;  // keeps Box2D in its sizes for board-sized units

  Physics2DSpace();
  ~Physics2DSpace() override;

  // Units per second squared; a board in canvas units falls at 9.81 m/s².
  Vec2 gravity{0, -9.81f * kUnitsPerMeter};

  // Runs one step: bodies follow code-moved transforms, Box2D steps, dynamic bodies write
  // back, then the contact notices go out.
  void Step(float dt);

  // The engine parts call these as they come and go.
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void RebuildCollider(Collider2D& collider);
  void RebuildBody(Rigidbody2D& body);
  b2Body* BodyOf(const Rigidbody2D& body);

  // A pose in this space's frame.
  struct Pose {
    Vec2 position{0, 0};
    float angle = 0;  // radians
  };
  Pose PoseOf(const Transform& t) const;

  struct Impl;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<Impl> impl_;
  int hook_ = 0;
};

}  // namespace wr
