#pragma once
#include <btBulletDynamicsCommon.h>

namespace wr {

// A ragdoll's shoulder, neck or hip: a ball joint whose child may swing within a round cone
// about the parent's axis and twist about its own within a range. It holds like Bullet's
// cone-twist joint with equal swing spans, at a fraction of the work: that joint turns both
// bodies' bases into quaternions and works its angles out twice per step, and a limp crowd
// keeps dozens of them busy.
//
// The frames give the joint's place and its axes in each body; their X axes are the twist
// axes, matching in the rest pose.
class LimbJoint : public btTypedConstraint {
 public:
  LimbJoint(btRigidBody& parent, btRigidBody& child, const btTransform& inParent, const btTransform& inChild,
            btScalar swingSpan, btScalar twistSpan);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  // No parameters to tune: the limits are fixed when the joint is made.
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  // A limit the child has gone past: the axis it is pushed back about, and how far past.
  struct Limit {
    btVector3 axis{0, 0, 0};
    btScalar excess = 0;
    bool active = false;
  };
  void FindLimits();
  static void WriteLimitRow(btConstraintInfo2& info, int row, const Limit& limit);

  btTransform inParent_, inChild_;
  btScalar swingSpan_, twistSpan_;
  // Found by getInfo1 and written as rows by getInfo2 (the solver calls them in this order,
  // with the bodies where they are).
  Limit swing_, twist_;
};

}  // namespace wr
