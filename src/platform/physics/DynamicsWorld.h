#pragma once
#include <btBulletDynamicsCommon.h>

namespace wr {

// Bullet's world, with ragdoll limbs left out of its speculative contacts. A fast limb is still
// swept and stopped where it would first touch something (integrateTransforms), so it cannot
// pass through a thin piece; it only loses the second sweep that would let the solver bounce it
// back within the same step. Limbs are the thinnest bodies and spin while flying, so they were
// most of the swept bodies of a round with many knocked characters.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar timeStep) override;

 private:
  btAlignedObjectArray<btRigidBody*> predicted_;  // scratch: the bodies that get them
};

}  // namespace wr
