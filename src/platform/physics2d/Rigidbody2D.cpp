/*
 * Holds a body's settings and passes changes to the space it joined when enabled. The space owns
 * the Box2D body, so each access to speed or mass looks it up anew; without one, reads give zero
 * and writes are dropped. The settings are kept either way and applied when the body is created.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/physics2d/Physics2DSpace.h"

namespace wr {
namespace rigidbody2d {
constexpr float kScale = Physics2DSpace::kUnitsPerMeter;
}

void Rigidbody2D::OnEnable() {
  space_ = GetComponentInParent<Physics2DSpace>();
  if (space_) space_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (space_) space_->RemoveBody(*this);
  space_ = nullptr;
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
  bodyType_ = type;
  if (space_) space_->RebuildBody(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (space_) space_->RebuildBody(*this);
}

void Rigidbody2D::SetFixedRotation(bool on) {
  fixedRotation_ = on;
  if (space_) space_->RebuildBody(*this);
}

Vec2 Rigidbody2D::velocity() const {
  b2Body* b = space_ ? space_->BodyOf(*this) : nullptr;
  if (!b) return {0, 0};
  b2Vec2 v = b->GetLinearVelocity();
  return {v.x * rigidbody2d::kScale, v.y * rigidbody2d::kScale};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (b2Body* b = space_ ? space_->BodyOf(*this) : nullptr)
    b->SetLinearVelocity({v.x / rigidbody2d::kScale, v.y / rigidbody2d::kScale});
}

// On a dynamic body of mass 2, an impulse of 300 adds 150 units/s; the final argument wakes a
// sleeping body.
void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (b2Body* b = space_ ? space_->BodyOf(*this) : nullptr)
    b->ApplyLinearImpulseToCenter({impulse.x / rigidbody2d::kScale, impulse.y / rigidbody2d::kScale}, true);
}

// Box2D counts area in metres: a dynamic 100 by 100 box of density 1 has mass 1.
float Rigidbody2D::mass() const {
  b2Body* b = space_ ? space_->BodyOf(*this) : nullptr;
  return b ? b->GetMass() : 0;
}

}  // namespace wr
