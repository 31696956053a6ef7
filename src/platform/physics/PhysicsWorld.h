#pragma once
// The per-engine Bullet world: owns the dynamics world, keeps it in step with the objects'
// transforms, runs one Bullet step per fixed step and hands out contact and trigger notices.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/CapsuleBoxCollision.h"
#include "platform/physics/ColliderImpl.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/PlatformCarrier.h"
#include "platform/physics/RigidbodyImpl.h"

namespace wr {

// What a Bullet object stands for, kept in its user index.
enum class PhysicsObjectKind { None = 0, Body, Static, Trigger, Limb };

// Collision groups: who may touch whom. Tags tell pieces apart; these only keep Bullet from
// pairing things that can never matter (static with static, limbs with triggers). Triggers
// notice bodies, and a body's trigger (a gumball, a critter's senses) the scenery too, but
// no trigger notices another: every zone waits for characters, balls or pieces, and a
// critter's five-metre senses overlapping each other were a quarter of the round's pairs.
namespace group {
inline constexpr int kDynamic = 1, kStatic = 2, kKinematic = 4, kStaticTrigger = 8, kBodyTrigger = 16,
                     kLimb = 32;
inline constexpr int kAll = 63;
inline constexpr int kStaticMask = kDynamic | kBodyTrigger | kLimb;
inline constexpr int kKinematicMask = kDynamic | kStaticTrigger | kBodyTrigger | kLimb;
inline constexpr int kStaticTriggerMask = kDynamic | kKinematic;
inline constexpr int kBodyTriggerMask = kDynamic | kStatic | kKinematic;
inline constexpr int kLimbMask = kDynamic | kStatic | kKinematic | kLimb;
}  // namespace group

// Engine parts with Bullet bodies of their own (the ragdoll's limbs) hook into the step.
class PhysicsStepListener {
 public:
  virtual ~PhysicsStepListener() = default;
  virtual void BeforeStep() {}
  virtual void AfterStep() {}
  // A body leaves the world (and may be freed): drop every link to it.
  virtual void BodyLeaving(Rigidbody::Impl*) {}
};

class PhysicsWorld : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  static PhysicsWorld& Get() { return Engine::Get().Service<PhysicsWorld>(); }
  // Orders of the two physics-stage hooks: the step, then the contact and trigger notices.
  static constexpr int kStepOrder = 0, kNoticeOrder = 10;

  btDiscreteDynamicsWorld& dynamics() { return *world_; }
  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 g);

  // One fixed step: sync, Bullet step, transforms back, notices gathered (delivered by the
  // hook that follows).
  void Step(float dt);
  // Brings Bullet up to date with what code changed since: new colliders and bodies, moved
  // transforms. Runs before every step and query; returns at once when nothing changed.
  void Sync();

  void BodyEnabled(Rigidbody::Impl* b);
  void BodyDisabled(Rigidbody::Impl* b);
  // Re-adds a body after a change Bullet only reads when a body is added (kinematic switch).
  void ReaddBody(Rigidbody::Impl* b);
  void ColliderEnabled(Collider::Impl* c);
  void ColliderDisabled(Collider::Impl* c);
  // Size or trigger switch: the collider re-enters the world at the next sync.
  void ColliderChanged(Collider::Impl* c, bool triggerSwitched);
  // Last word of a collider that is freed: no notices any more.
  void ColliderDestroyed(Collider::Impl* c);

  // The collider a Bullet object (and compound child) stands for; null for limbs.
  static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
  const std::vector<Collider::Impl*>& ownObjects() const { return objects_; }

  void AddLimb(btRigidBody* limb);
  void RemoveLimb(btRigidBody* limb);
  void AddListener(PhysicsStepListener* l) { listeners_.push_back(l); }
  void RemoveListener(PhysicsStepListener* l) { std::erase(listeners_, l); }

 private:
  void Attach(Collider::Impl* c);
  void Detach(Collider::Impl* c);
  void AddOwnObject(Collider::Impl* c, std::unique_ptr<btCollisionObject> o, int groupBits, int mask);
  void SyncBody(Rigidbody::Impl* b);
  void SyncOwnObject(Collider::Impl* c);
  // Bodies resting on a fixed object that moves or goes must not stay asleep in mid-air.
  void WakeTouching(const btCollisionObject* o);
  void ApplyMoves();
  void WriteBack();
  void GatherContacts();
  void GatherTriggers();
  // One trigger and one object its bounds overlap: by a shape test, or from Bullet's points.
  void RecordOverlaps(Collider::Impl& trigger, const btCollisionObject* other);
  void RecordTriggerContacts(Collider::Impl& trigger, btCollisionObject* other);
  void RecordTrigger(Collider::Impl& trigger, const btCollisionObject* other, int childIndex);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  CapsuleBoxCollisionAlgorithm::CreateFunc capsuleBox_, boxCapsule_;  // outlive the dispatcher
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btGhostPairCallback> ghostCallback_;  // outlives the broadphase that calls it
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<DynamicsWorld> world_;
  Vec3 gravity_{0, -9.81f, 0};
  int hook_ = 0, noticeHook_ = 0;

  std::vector<Rigidbody::Impl*> bodies_;  // live bodies
  std::vector<Collider::Impl*> objects_;  // colliders with an object of their own
  std::vector<Collider::Impl*> pending_;  // live colliders waiting to enter the world
  std::vector<PhysicsStepListener*> listeners_;
  // The newest transform stamp the last sync saw, and whether anything joined or left since.
  TransformVersion syncedStamp_ = ~TransformVersion{0};
  bool membersChanged_ = true;
  btManifoldArray manifolds_;  // scratch of RecordTriggerContacts
  ContactTracker contacts_;
  PlatformCarrier carrier_;
};

}  // namespace wr
