#pragma once
#include <btBulletDynamicsCommon.h>

#include <utility>
#include <vector>

namespace wr {

// Bullet's world, with two passes of its step made cheaper for the game's bodies.
//
// Ragdoll limbs are left out of its speculative contacts. A fast limb is still swept and
// stopped where it would first touch something (integrateTransforms), so it cannot pass
// through a thin piece; it only loses the second sweep that would let the solver bounce it
// back within the same step. Limbs are the thinnest bodies and spin while flying, so they were
// most of the swept bodies of a round with many knocked characters.
//
// A body that is not turning (a character cannot) moves without Bullet's round trip of its
// rotation through a quaternion, which would only renormalise it.
//
// A swept body's path mostly lies within its broadphase bounds, which already reach from where
// it is to where it was heading: then only the objects it pairs with can be in the way, and the
// sweep tests those instead of walking the broadphase trees. A body the solver sped beyond its
// bounds is swept through the whole world, as Bullet does.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
  void createPredictiveContacts(btScalar timeStep) override;
  void integrateTransforms(btScalar timeStep) override;

 private:
  struct Motion {
    btRigidBody* body;
    btTransform to;
    bool swept;
  };
  // Moves the body along its sweep, stopped where it would first touch something.
  void SweepAndMove(btRigidBody& body, btTransform to, btScalar timeStep);
  // Fills candidates_ with the swept bodies' broadphase partners, sorted by body.
  void GatherCandidates();
  void SweepPartners(btRigidBody& body, const btTransform& path, const btConvexShape& sphere,
                     ConvexResultCallback& stop);

  btAlignedObjectArray<btRigidBody*> predicted_;  // scratch: the bodies that get them
  std::vector<Motion> motions_;                   // scratch of integrateTransforms
  std::vector<bool> swept_;                       // by the objects' places in the world
  std::vector<std::pair<const btCollisionObject*, btCollisionObject*>> candidates_;  // (swept, other)
};

}  // namespace wr
