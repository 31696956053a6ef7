#include "platform/physics/DynamicsWorld.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"

namespace wr {
namespace dynamics_world {

// The first thing a swept body would run into on its way: neither itself nor what it cannot
// touch, and only a touch it moves toward (Bullet's rule for its own sweep).
class SweepStop : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepStop(btCollisionObject& me, const btVector3& from, const btVector3& to, btOverlappingPairCache& pairs,
            btDispatcher& dispatcher, btScalar allowedPenetration)
      : ClosestConvexResultCallback(from, to),
        me_(me),
        pairs_(pairs),
        dispatcher_(dispatcher),
        allowedPenetration_(allowedPenetration) {
    m_collisionFilterGroup = me.getBroadphaseHandle()->m_collisionFilterGroup;
    m_collisionFilterMask = me.getBroadphaseHandle()->m_collisionFilterMask;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
    return other != &me_ && ClosestConvexResultCallback::needsCollision(proxy) &&
           pairs_.needsBroadphaseCollision(proxy, me_.getBroadphaseHandle()) &&
           dispatcher_.needsCollision(&me_, other) && dispatcher_.needsResponse(&me_, other);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
    if (hit.m_hitCollisionObject == &me_ || !hit.m_hitCollisionObject->hasContactResponse()) return 1;
    if (hit.m_hitNormalLocal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration_) return 1;
    return ClosestConvexResultCallback::addSingleResult(hit, normalInWorldSpace);
  }

 private:
  btCollisionObject& me_;
  btOverlappingPairCache& pairs_;
  btDispatcher& dispatcher_;
  btScalar allowedPenetration_;
};

using Candidate = std::pair<const btCollisionObject*, btCollisionObject*>;
bool ByBody(const Candidate& a, const Candidate& b) { return a.first < b.first; }

bool Inside(const btVector3& min, const btVector3& max, const btVector3& outerMin,
            const btVector3& outerMax) {
  for (int i = 0; i < 3; ++i)
    if (min[i] < outerMin[i] || max[i] > outerMax[i]) return false;
  return true;
}

// Where the body will be after `dt` at its present speeds.
void Predict(btRigidBody& body, btScalar dt, btTransform& to) {
  if (!body.getAngularVelocity().isZero()) {
    body.predictIntegratedTransform(dt, to);
    return;
  }
  const btTransform& from = body.getWorldTransform();
  to.setBasis(from.getBasis());
  to.setOrigin(from.getOrigin() + body.getLinearVelocity() * dt);
}

}  // namespace dynamics_world

// Bullet's pass, with the prediction of Predict.
void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject()) continue;
    // Velocities change in the solver, not here. A body with no damping of its speed and no
    // spin (a character) keeps its velocities: Bullet would scale them by powers of one.
    if (body->getLinearDamping() != 0 || !body->getAngularVelocity().isZero()) body->applyDamping(timeStep);
    dynamics_world::Predict(*body, timeStep, body->getInterpolationWorldTransform());
  }
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  releasePredictiveContacts();
  predicted_.resize(0);
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (static_cast<PhysicsObjectKind>(body->getUserIndex()) == PhysicsObjectKind::Limb)
      body->setHitFraction(1);  // as Bullet's own pass leaves every body
    else
      predicted_.push_back(body);
  }
  if (predicted_.size() > 0) createPredictiveContactsInternal(&predicted_[0], predicted_.size(), timeStep);
}

// Bullet's integration, in the same order, with the sweep of SweepAndMove.
void DynamicsWorld::integrateTransforms(btScalar timeStep) {
  motions_.clear();
  swept_.assign(getNumCollisionObjects(), false);
  bool anySwept = false;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    body->setHitFraction(1);
    if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
    Motion m{body, {}, false};
    dynamics_world::Predict(*body, timeStep, m.to);
    const btScalar threshold = body->getCcdSquareMotionThreshold();
    m.swept = getDispatchInfo().m_useContinuous && threshold > 0 && body->getCollisionShape()->isConvex() &&
              threshold < (m.to.getOrigin() - body->getWorldTransform().getOrigin()).length2();
    if (m.swept) swept_[body->getWorldArrayIndex()] = anySwept = true;
    motions_.push_back(m);
  }
  if (anySwept) GatherCandidates();
  for (const Motion& m : motions_) {
    if (m.swept)
      SweepAndMove(*m.body, m.to, timeStep);
    else
      m.body->proceedToTransform(m.to);
  }
}

void DynamicsWorld::GatherCandidates() {
  candidates_.clear();
  const btBroadphasePairArray& pairs = getPairCache()->getOverlappingPairArray();
  auto add = [this](btBroadphaseProxy* self, btBroadphaseProxy* other) {
    auto* o = static_cast<const btCollisionObject*>(self->m_clientObject);
    if (swept_[o->getWorldArrayIndex()])
      candidates_.emplace_back(o, static_cast<btCollisionObject*>(other->m_clientObject));
  };
  for (int i = 0; i < pairs.size(); ++i) {
    add(pairs[i].m_pProxy0, pairs[i].m_pProxy1);
    add(pairs[i].m_pProxy1, pairs[i].m_pProxy0);
  }
  std::sort(candidates_.begin(), candidates_.end(), dynamics_world::ByBody);
}

void DynamicsWorld::SweepAndMove(btRigidBody& body, btTransform to, btScalar timeStep) {
  using dynamics_world::SweepStop;
  const btTransform& from = body.getWorldTransform();
  const btTransform path(from.getBasis(), to.getOrigin());  // the sweep moves without turning
  SweepStop stop(body, from.getOrigin(), path.getOrigin(), *getPairCache(), *getDispatcher(),
                 getDispatchInfo().m_allowedCcdPenetration);
  btSphereShape sphere(body.getCcdSweptSphereRadius());
  const btVector3 reach(sphere.getRadius(), sphere.getRadius(), sphere.getRadius());
  btVector3 lo = from.getOrigin(), hi = from.getOrigin();
  lo.setMin(path.getOrigin());
  hi.setMax(path.getOrigin());
  const btBroadphaseProxy* own = body.getBroadphaseHandle();
  if (dynamics_world::Inside(lo - reach, hi + reach, own->m_aabbMin, own->m_aabbMax))
    SweepPartners(body, path, sphere, stop);
  else
    convexSweepTest(&sphere, from, path, stop);
  if (stop.hasHit() && stop.m_closestHitFraction < 1) {
    // Bullet's rule: move as far as the touch, then the hit fraction says the body was stopped.
    body.setHitFraction(stop.m_closestHitFraction);
    dynamics_world::Predict(body, timeStep * body.getHitFraction(), to);
    body.setHitFraction(0);
  }
  body.proceedToTransform(to);
}

// Bullet's brute-force sweep over the body's broadphase partners only: those whose bounds
// (grown by the sphere) the path crosses, with no penetration allowed, as Bullet sweeps.
void DynamicsWorld::SweepPartners(btRigidBody& body, const btTransform& path, const btConvexShape& sphere,
                                  ConvexResultCallback& stop) {
  const btTransform& from = body.getWorldTransform();
  btVector3 reachMin, reachMax;
  sphere.getAabb(btTransform::getIdentity(), reachMin, reachMax);
  auto [first, last] = std::equal_range(candidates_.begin(), candidates_.end(),
                                        dynamics_world::Candidate(&body, nullptr), dynamics_world::ByBody);
  for (auto it = first; it != last; ++it) {
    btCollisionObject* other = it->second;
    btBroadphaseProxy* proxy = other->getBroadphaseHandle();
    btScalar lambda = 1;
    btVector3 normal;
    if (stop.needsCollision(proxy) &&
        btRayAabb(from.getOrigin(), path.getOrigin(), proxy->m_aabbMin + reachMin,
                  proxy->m_aabbMax + reachMax, lambda, normal))
      objectQuerySingle(&sphere, from, path, other, other->getCollisionShape(), other->getWorldTransform(),
                        stop, 0);
  }
}

}  // namespace wr
