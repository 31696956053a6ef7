#include "platform/physics/CapsuleBoxCollision.h"

#include <algorithm>
#include <array>
#include <new>

namespace wr {
namespace capsule_box {

// Closer than this the segment counts as touching the box's core: no direction to push along.
constexpr btScalar kCoreTouch = 1e-6f;
// A capsule whose axis is this close to the contact normal (within about 11 degrees) stands on
// its end.
constexpr btScalar kOnEnd = 0.98f;

btVector3 ClampToBox(const btVector3& p, const btVector3& half) {
  return {std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
          std::clamp(p.z(), -half.z(), half.z())};
}

// The segment from `from` along `along` (t in 0..1) against the box of half size `half`,
// both in the box's frame: the t of the segment's point nearest the box. The squared distance
// is a sum of one quadratic per axis where the point is outside the slab, so between the
// points where the segment crosses a slab's face it is one quadratic with a closed-form low.
btScalar NearestOnSegment(const btVector3& from, const btVector3& along, const btVector3& half) {
  // Unused places stay at 1 and make empty spans at the end.
  std::array<btScalar, 8> cuts;
  cuts.fill(1);
  cuts[0] = 0;
  std::size_t n = 2;
  for (int i = 0; i < 3; ++i) {
    if (btFabs(along[i]) < SIMD_EPSILON) continue;
    for (btScalar face : {-half[i], half[i]})
      if (btScalar t = (face - from[i]) / along[i]; t > 0 && t < 1) cuts[n++] = t;
  }
  std::sort(cuts.begin(), cuts.end());
  btScalar bestT = 0, best = SIMD_INFINITY;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const btScalar lo = cuts[k], hi = cuts[k + 1];
    if (hi <= lo) continue;
    const btVector3 mid = from + along * ((lo + hi) / 2);
    btScalar slope = 0, curve = 0;
    for (int i = 0; i < 3; ++i) {
      if (btFabs(mid[i]) <= half[i]) continue;
      const btScalar offset = from[i] - (mid[i] > 0 ? half[i] : -half[i]);
      slope += offset * along[i];
      curve += along[i] * along[i];
    }
    const btScalar t = curve > 0 ? std::clamp(-slope / curve, lo, hi) : lo;
    const btVector3 p = from + along * t;
    if (btScalar d = (p - ClampToBox(p, half)).length2(); d < best) {
      best = d;
      bestT = t;
    }
  }
  return bestT;
}

// The segment reaches into the box's core: push it out through the face that needs the
// shortest push. Returns the depth past the face and fills the face's normal and point.
btScalar ShallowestFace(const btVector3& a, const btVector3& b, const btVector3& half, btVector3& normal,
                        btVector3& point) {
  btScalar best = SIMD_INFINITY;
  for (int i = 0; i < 3; ++i)
    for (btScalar side : {-1.f, 1.f}) {
      const bool aDeeper = side * a[i] < side * b[i];
      const btScalar depth = half[i] - side * (aDeeper ? a[i] : b[i]);
      if (depth >= best) continue;
      best = depth;
      normal = btVector3(0, 0, 0);
      normal[i] = side;
      point = ClampToBox(aDeeper ? a : b, half);
      point[i] = side * half[i];
    }
  return best;
}

// A dynamic body free to turn about a level axis.
bool CanTip(const btCollisionObject* object) {
  const btRigidBody* body = btRigidBody::upcast(object);
  if (!body || body->isStaticOrKinematicObject()) return false;
  const btVector3& turn = body->getAngularFactor();
  return turn.x() != 0 || turn.z() != 0;
}

// The capsule lies further than `reach` from the box along one of the box's axes, both with
// their margins: then no contact is that near, and the closest points need not be sought.
bool ClearOf(const btCapsuleShape& capsule, const btTransform& capsulePose, const btBoxShape& box,
             const btTransform& boxPose, btScalar reach) {
  // In the box's frame (a vector times a basis is the basis' transpose applied to it).
  const btMatrix3x3& toWorld = boxPose.getBasis();
  const btVector3 centre = (capsulePose.getOrigin() - boxPose.getOrigin()) * toWorld;
  const btVector3 axis =
      (capsulePose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight()) * toWorld;
  const btVector3 half = box.getHalfExtentsWithoutMargin();
  const btScalar grown = capsule.getRadius() + box.getMargin() + reach;
  for (int i = 0; i < 3; ++i)
    if (btFabs(centre[i]) - btFabs(axis[i]) > half[i] + grown) return true;
  return false;
}

}  // namespace capsule_box

CapsuleBoxContact ClosestCapsuleBox(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                    const btBoxShape& box, const btTransform& boxPose) {
  using namespace capsule_box;
  const btVector3 half = box.getHalfExtentsWithoutMargin();
  const btTransform toBox = boxPose.inverseTimes(capsulePose);
  const btVector3 axis = toBox.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
  const btVector3 from = toBox.getOrigin() - axis, along = 2 * axis;
  const btScalar margins = capsule.getRadius() + box.getMargin();

  const btVector3 nearest = from + along * NearestOnSegment(from, along, half);
  btVector3 onCore = ClampToBox(nearest, half);
  btVector3 normal = nearest - onCore;
  btScalar gap = normal.length();
  if (gap > kCoreTouch)
    normal /= gap;
  else
    gap = -ShallowestFace(from, from + along, half, normal, onCore);

  CapsuleBoxContact contact;
  contact.normalOnBox = boxPose.getBasis() * normal;
  contact.pointOnBox = boxPose(onCore) + contact.normalOnBox * box.getMargin();
  contact.distance = gap - margins;
  return contact;
}

CapsuleBoxCollisionAlgorithm::CapsuleBoxCollisionAlgorithm(btPersistentManifold* manifold,
                                                           const btCollisionAlgorithmConstructionInfo& ci,
                                                           const btCollisionObjectWrapper* body0,
                                                           const btCollisionObjectWrapper* body1,
                                                           bool swapped)
    : btActivatingCollisionAlgorithm(ci, body0, body1), manifold_(manifold), swapped_(swapped) {
  const btCollisionObject* capsule = (swapped ? body1 : body0)->getCollisionObject();
  const btCollisionObject* box = (swapped ? body0 : body1)->getCollisionObject();
  if (!manifold_ && m_dispatcher->needsCollision(capsule, box)) {
    // Points are kept capsule first, box second, whatever order the pair came in.
    manifold_ = m_dispatcher->getNewManifold(capsule, box);
    ownManifold_ = true;
  }
}

CapsuleBoxCollisionAlgorithm::~CapsuleBoxCollisionAlgorithm() {
  if (onEnd_) {
    onEnd_->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(onEnd_);
  }
  if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void CapsuleBoxCollisionAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                                    const btCollisionObjectWrapper* body1,
                                                    const btDispatcherInfo& info, btManifoldResult* result) {
  if (!manifold_) return;
  const btCollisionObjectWrapper* capsule = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* box = swapped_ ? body0 : body1;
  result->setPersistentManifold(manifold_);
  const auto& capsuleShape = *static_cast<const btCapsuleShape*>(capsule->getCollisionShape());
  const auto& boxShape = *static_cast<const btBoxShape*>(box->getCollisionShape());
  // Most pairs the broadphase hands over are only near each other (a character beside the
  // tiles it does not stand on); their old points just go.
  if (!capsule_box::ClearOf(capsuleShape, capsule->getWorldTransform(), boxShape, box->getWorldTransform(),
                            manifold_->getContactBreakingThreshold()))
    AddContact(capsule, box, info, result);
  if (ownManifold_) result->refreshContactPoints();
}

void CapsuleBoxCollisionAlgorithm::AddContact(const btCollisionObjectWrapper* capsule,
                                              const btCollisionObjectWrapper* box,
                                              const btDispatcherInfo& info, btManifoldResult* result) {
  const auto& capsuleShape = *static_cast<const btCapsuleShape*>(capsule->getCollisionShape());
  const CapsuleBoxContact contact =
      ClosestCapsuleBox(capsuleShape, capsule->getWorldTransform(),
                        *static_cast<const btBoxShape*>(box->getCollisionShape()), box->getWorldTransform());
  const btVector3 axis = capsule->getWorldTransform().getBasis().getColumn(capsuleShape.getUpAxis());
  if (onEnd_ && btFabs(axis.dot(contact.normalOnBox)) > capsule_box::kOnEnd) {
    // In the manifold's order, for Bullet's points to face the right way.
    if (manifold_->getBody0() == box->getCollisionObject())
      onEnd_->processCollision(box, capsule, info, result);
    else
      onEnd_->processCollision(capsule, box, info, result);
  } else if (contact.distance < manifold_->getContactBreakingThreshold()) {
    // Points are told from the manifold's second body; a manifold handed in may hold the box first.
    const bool boxFirst = manifold_->getBody0() == box->getCollisionObject();
    const btVector3 onCapsule = contact.pointOnBox + contact.normalOnBox * contact.distance;
    result->addContactPoint(boxFirst ? -contact.normalOnBox : contact.normalOnBox,
                            boxFirst ? onCapsule : contact.pointOnBox, contact.distance);
  }
}

btCollisionAlgorithm* CapsuleBoxCollisionAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxCollisionAlgorithm));
  auto* algorithm = new (memory) CapsuleBoxCollisionAlgorithm(ci.m_manifold, ci, body0, body1, m_swapped);
  if (tipping && algorithm->manifold_ &&
      capsule_box::CanTip((m_swapped ? body1 : body0)->getCollisionObject())) {
    btCollisionAlgorithmConstructionInfo shared = ci;
    shared.m_manifold = algorithm->manifold_;
    algorithm->onEnd_ = tipping->CreateCollisionAlgorithm(shared, body0, body1);
  }
  return algorithm;
}

}  // namespace wr
