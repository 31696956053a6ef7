#include "platform/physics/DynamicsWorld.h"

#include "platform/physics/PhysicsWorld.h"

namespace wr {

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

}  // namespace wr
