#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace wr {

class Physics2DSpace;

enum class BodyType2D { Static, Kinematic, Dynamic };

// A 2D body for this object and the 2D colliders on it and its children, in the nearest
// Physics2DSpace above it. Code that moves the object's transform moves the body with it
// (a teleport at the next step); a dynamic body's motion is written back to the transform.
class Rigidbody2D : public Component {
 public:
  BodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(BodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool fixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool on);

  // In the space's units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Changes the velocity by impulse / mass at once.
  void AddImpulse(Vec2 impulse);
  float mass() const;

  Physics2DSpace* space() const { return space_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  BodyType2D bodyType_ = BodyType2D::Dynamic;
  float gravityScale_ = 1;
  bool fixedRotation_ = false;
  Ref<Physics2DSpace> space_;
};

}  // namespace wr
