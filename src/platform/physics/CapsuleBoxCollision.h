#pragma once
// Contacts between a capsule and a box in closed form. Characters are capsules and most map
// pieces are boxes, and Bullet runs its general GJK search for that pair: the closest points
// of a segment and a box are found here directly, for the same contact.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <btBulletDynamicsCommon.h>

namespace wr {

// The closest approach of the two shapes, margins included. A negative distance is a
// penetration depth; the normal points from the box toward the capsule.
struct CapsuleBoxContact {
  btScalar distance = 0;
  btVector3 normalOnBox{0, 1, 0};
  btVector3 pointOnBox{0, 0, 0};
};

CapsuleBoxContact ClosestCapsuleBox(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                    const btBoxShape& box, const btTransform& boxPose);

class CapsuleBoxCollisionAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  CapsuleBoxCollisionAlgorithm(btPersistentManifold* manifold, const btCollisionAlgorithmConstructionInfo& ci,
                               const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                               bool swapped);
  ~CapsuleBoxCollisionAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;  // swept bodies go through Bullet's own time-of-impact search
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
  }

  // Registered for the pair in both orders (`swapped`: the box comes first). A capsule that
  // can tip over (a limp ragdoll's limb) also gets Bullet's own algorithm from `tipping`, used
  // while it stands on its end: GJK's contact points wander a little, and that is what
  // topples a limp body standing on its legs, where exact contacts would balance it there.
  // Tilted or lying, the limb gets the exact contact like any capsule.
  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithmCreateFunc* tipping = nullptr;
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };

 private:
  // The closest points' contact, or Bullet's while a limb stands on its end.
  void AddContact(const btCollisionObjectWrapper* capsule, const btCollisionObjectWrapper* box,
                  const btDispatcherInfo& info, btManifoldResult* result);

  bool ownManifold_ = false;
  btPersistentManifold* manifold_ = nullptr;
  bool swapped_ = false;
  btCollisionAlgorithm* onEnd_ = nullptr;  // Bullet's, into the same manifold; null if it cannot tip
};

}  // namespace wr
