/*
 * Ties a collider to the space found through its parents while it is enabled: a changed trigger
 * flag or offset goes to that space, which replaces the Box2D shape at once.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics2d/Physics2DSpace.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace wr {

void Collider2D::OnEnable() {
  space_ = GetComponentInParent<Physics2DSpace>();
  if (space_) space_->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (space_) space_->RemoveCollider(*this);
  space_ = nullptr;
}

void Collider2D::SetTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

// Without a space nothing happens here; the new values are read when OnEnable adds the collider.
void Collider2D::ShapeChanged() {
  if (space_) space_->RebuildCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Only a live body inside the same space carries this collider.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (auto* body = t->gameObject().GetComponent<Rigidbody2D>(); body && body->isActiveAndEnabled())
      return body;
    // The space's own object was searched before this stop, so a body on it still counts.
    if (t->gameObject().GetComponent<Physics2DSpace>()) break;
  }
  return nullptr;
}

}  // namespace wr
