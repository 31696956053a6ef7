#include "bots/PathRider.h"

#include "match/Player.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/nav/BezierPath.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

void PathRider::Init(BezierPath& ridden) {
  StopListening();
  distanceTravelled = 0;
  curve = &ridden;
  if (!player) player = GetComponent<Player>();
  if (Player* p = player.get()) {
    p->isStopMove = true;
    if (p->animator) p->animator->SetBool("Fall", true);
  }
  changedListener_ = ridden.AddChangedListener(
      [this] { distanceTravelled = curve->ClosestDistance(transform().position()); });
}

void PathRider::FixedUpdate(float dt) {
  if (!curve) return;
  distanceTravelled += speed * dt;
  Place();
}

// The body stays dynamic (a held, kinematic one would count as scenery to the camera, which
// would then sit inside its rider) but keeps no speed of its own, or it would drop off the
// end with all the fall it gathered on the way.
void PathRider::Place() {
  transform().SetPositionAndRotation(curve->PointAtDistance(distanceTravelled, endOfPathInstruction),
                                     curve->RotationAtDistance(distanceTravelled, endOfPathInstruction));
  if (Rigidbody* body = player ? player->rb.get() : nullptr) body->SetVelocity(vec3::zero);
}

void PathRider::OnOut() {
  if (!curve) return;
  if (Player* p = player.get()) {
    p->isStopMove = false;
    if (p->animator) p->animator->SetBool("Fall", false);
    // Upright, and with no turn left over from the ride's bends.
    if (p->rb) p->rb->SetAngularVelocity(vec3::zero);
  }
  transform().SetRotation(kIdentityRotation);
  StopListening();
  curve.Reset();
}

void PathRider::StopListening() {
  if (curve && changedListener_ != 0) curve->RemoveChangedListener(changedListener_);
  changedListener_ = 0;
}

}  // namespace wr
