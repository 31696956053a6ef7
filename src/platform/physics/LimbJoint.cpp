#include "platform/physics/LimbJoint.h"

#include <algorithm>

namespace wr {
namespace limb_joint {
// Share of a limit's excess made up per step, as Bullet's cone-twist joint does by default.
constexpr btScalar kLimitBias = 0.3f;
}  // namespace limb_joint

// Bullet draws and saves only joints of its own types; to it this one is a plain constraint.
LimbJoint::LimbJoint(btRigidBody& parent, btRigidBody& child, const btTransform& inParent,
                     const btTransform& inChild, btScalar swingSpan, btScalar twistSpan)
    : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, parent, child),
      inParent_(inParent),
      inChild_(inChild),
      swingSpan_(swingSpan),
      twistSpan_(twistSpan) {}

void LimbJoint::FindLimits() {
  const btMatrix3x3 parentAxes = m_rbA.getCenterOfMassTransform().getBasis() * inParent_.getBasis();
  const btMatrix3x3 childAxes = m_rbB.getCenterOfMassTransform().getBasis() * inChild_.getBasis();
  const btVector3 parentTwist = parentAxes.getColumn(0), childTwist = childAxes.getColumn(0);
  // The swing: the shortest turn from the parent's axis to the child's, about `bend`.
  const btVector3 bend = parentTwist.cross(childTwist);
  const btScalar cosSwing = std::clamp<btScalar>(parentTwist.dot(childTwist), -1, 1);
  const btScalar swing = btAcos(cosSwing);
  swing_.active = swing > swingSpan_ && bend.length2() > SIMD_EPSILON;
  if (swing_.active) {
    swing_.axis = bend.normalized();
    swing_.excess = swing - swingSpan_;
  }
  // The twist: the child's Y axis against the parent's carried along by the swing (Rodrigues'
  // turn from one unit vector to another). Undefined when the child points straight back.
  twist_.active = false;
  if (cosSwing <= -1 + SIMD_EPSILON) return;
  const btVector3 parentSide = parentAxes.getColumn(1), childSide = childAxes.getColumn(1);
  const btVector3 carried =
      parentSide * cosSwing + bend.cross(parentSide) + bend * (bend.dot(parentSide) / (1 + cosSwing));
  const btScalar twist = btAtan2(carried.cross(childSide).dot(childTwist), carried.dot(childSide));
  twist_.active = btFabs(twist) > twistSpan_;
  if (twist_.active) {
    twist_.axis = twist > 0 ? childTwist : -childTwist;
    twist_.excess = btFabs(twist) - twistSpan_;
  }
}

void LimbJoint::getInfo1(btConstraintInfo1* info) {
  FindLimits();
  info->m_numConstraintRows = 3 + (swing_.active ? 1 : 0) + (twist_.active ? 1 : 0);
  info->nub = 6 - info->m_numConstraintRows;
}

// The three rows of a ball joint (as Bullet's point-to-point joint), then the limits passed.
void LimbJoint::getInfo2(btConstraintInfo2* info) {
  const btTransform& parent = m_rbA.getCenterOfMassTransform();
  const btTransform& child = m_rbB.getCenterOfMassTransform();
  const int skip = info->rowskip;
  const btVector3 a = parent.getBasis() * inParent_.getOrigin();
  const btVector3 b = child.getBasis() * inChild_.getOrigin();
  for (int i = 0; i < 3; ++i) {
    info->m_J1linearAxis[i * skip + i] = 1;
    info->m_J2linearAxis[i * skip + i] = -1;
  }
  (-a).getSkewSymmetricMatrix(reinterpret_cast<btVector3*>(info->m_J1angularAxis),
                              reinterpret_cast<btVector3*>(info->m_J1angularAxis + skip),
                              reinterpret_cast<btVector3*>(info->m_J1angularAxis + 2 * skip));
  b.getSkewSymmetricMatrix(reinterpret_cast<btVector3*>(info->m_J2angularAxis),
                           reinterpret_cast<btVector3*>(info->m_J2angularAxis + skip),
                           reinterpret_cast<btVector3*>(info->m_J2angularAxis + 2 * skip));
  const btVector3 gap = (child.getOrigin() + b) - (parent.getOrigin() + a);
  for (int i = 0; i < 3; ++i) info->m_constraintError[i * skip] = info->fps * info->erp * gap[i];
  int row = 3;
  if (swing_.active) WriteLimitRow(*info, row++, swing_);
  if (twist_.active) WriteLimitRow(*info, row, twist_);
}

// Pushes the child back about the limit's axis (the parent the other way), never pulls.
void LimbJoint::WriteLimitRow(btConstraintInfo2& info, int row, const Limit& limit) {
  const int at = row * info.rowskip;
  for (int i = 0; i < 3; ++i) {
    info.m_J1angularAxis[at + i] = limit.axis[i];
    info.m_J2angularAxis[at + i] = -limit.axis[i];
  }
  info.m_constraintError[at] = info.fps * limb_joint::kLimitBias * limit.excess;
  info.m_lowerLimit[at] = 0;
  info.m_upperLimit[at] = SIMD_INFINITY;
}

}  // namespace wr
