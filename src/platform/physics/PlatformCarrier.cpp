#include "platform/physics/PlatformCarrier.h"

#include <algorithm>

#include "platform/physics/RigidbodyImpl.h"

namespace wr {

void PlatformCarrier::Record(Rigidbody::Impl* rider, Rigidbody::Impl* platform) {
  for (const Ride& r : rides_)
    if (r.rider == rider) return;
  rides_.push_back({rider, platform});
}

void PlatformCarrier::Begin(float dt) {
  for (Ride& r : rides_) {
    const btRigidBody& platform = *r.platform->body;
    btTransform delta = platform.getWorldTransform() * platform.getInterpolationWorldTransform().inverse();
    btRigidBody& rider = *r.rider->body;
    btVector3 at = rider.getWorldTransform().getOrigin();
    // The chord from the old to the new place, not the tangent, so turning platforms do not
    // fling riders outward step by step.
    r.linear = (delta(at) - at) / dt;
    btQuaternion turn = delta.getRotation();
    btScalar angle = turn.getAngle();
    r.angular = angle > SIMD_EPSILON ? turn.getAxis() * (angle > SIMD_PI ? angle - SIMD_2_PI : angle) / dt
                                     : btVector3(0, 0, 0);
    // An upright character turns with the platform about the vertical only.
    if (r.rider->fullyFrozen()) r.angular = btVector3(0, r.angular.y(), 0);
    if (r.linear.isZero() && r.angular.isZero()) continue;
    rider.activate(true);
    rider.setLinearVelocity(rider.getLinearVelocity() + r.linear);
    rider.setAngularVelocity(rider.getAngularVelocity() + r.angular);
  }
}

void PlatformCarrier::End() {
  for (const Ride& r : rides_) {
    btRigidBody& rider = *r.rider->body;
    rider.setLinearVelocity(rider.getLinearVelocity() - r.linear);
    rider.setAngularVelocity(rider.getAngularVelocity() - r.angular);
  }
  rides_.clear();
}

void PlatformCarrier::Forget(const Rigidbody::Impl* b) {
  std::erase_if(rides_, [b](const Ride& r) { return r.rider == b || r.platform == b; });
}

}  // namespace wr
