/*
 * Passes a collider's enabling, changes and queries on to its Impl and the physics world. Setters
 * store the new value before they notify the world, so whatever the world reads back is current.
 * GetBounds and ClosestPoint build the shape on demand.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace wr {

Collider::Collider() : impl_(std::make_unique<Impl>(*this)) {}

Collider::~Collider() = default;

void Collider::OnEnable() { impl_->world.ColliderEnabled(impl_.get()); }
void Collider::OnDisable() { impl_->world.ColliderDisabled(impl_.get()); }

void Collider::SetTrigger(bool on) {
  if (on == isTrigger_) return;
  isTrigger_ = on;
  impl_->world.ColliderChanged(impl_.get(), true);
}

void Collider::SetCenter(Vec3 c) {
  center_ = c;
  impl_->world.ColliderChanged(impl_.get(), false);
}

void Collider::ShapeChanged() {
  // Set before the world is told: EnsureShape compares only the scale itself, so without this flag
  // it would keep the shape of the old size.
  impl_->sizeChanged_ = true;
  impl_->world.ColliderChanged(impl_.get(), false);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (impl_->state == Impl::State::Off && impl_->live) impl_->world.Sync();  // just enabled: find its place
  return impl_->body ? &impl_->body->self : nullptr;
}

void Collider::GetBounds(Vec3& min, Vec3& max) const {
  btCollisionShape* shape = impl_->EnsureShape();
  if (!shape) {
    min = max = transform().position();
    return;
  }
  btVector3 mn, mx;
  shape->getAabb(impl_->WorldPose(), mn, mx);
  min = bt::ToVec(mn);
  max = bt::ToVec(mx);
}

Vec3 Collider::ClosestPoint(Vec3 worldPoint) const { return impl_->ClosestPoint(worldPoint); }

}  // namespace wr
