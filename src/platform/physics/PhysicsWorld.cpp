#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"

namespace wr {
namespace {
// A contact point this close counts as touching (Bullet keeps points a little apart too).
constexpr btScalar kTouchDistance = 0.01f;
// A contact whose normal is this close to straight up means "standing on".
constexpr btScalar kStandingNormal = 0.7f;
// Code moving a kinematic body further than this in one step teleports it (no carrying).
constexpr btScalar kTeleportDistance = 1.f;
// How far a moving body's broadphase bounds reach ahead of it, as a share of its half size.
constexpr btScalar kBoundsLead = 0.5f;
// The solver's impulses count as settled when a round of it changes them by less than this
// (summed squares, in newton-seconds squared).
constexpr btScalar kSettledImpulses = 1e-4f;

PhysicsObjectKind KindOf(const btCollisionObject* o) {
  return static_cast<PhysicsObjectKind>(o->getUserIndex());
}

Rigidbody::Impl* BodyOf(const btCollisionObject* o) {
  return KindOf(o) == PhysicsObjectKind::Body ? static_cast<Rigidbody::Impl*>(o->getUserPointer()) : nullptr;
}

btVector3 VelocityBefore(const btCollisionObject* o) {
  Rigidbody::Impl* b = BodyOf(o);
  return b ? b->velocityBeforeStep : btVector3(0, 0, 0);
}

// Nearest live body at or above the collider; meshes are always static.
Rigidbody::Impl* FindOwnerBody(const Collider::Impl& c) {
  if (dynamic_cast<const MeshCollider*>(&c.self)) return nullptr;
  for (const Transform* t = &c.self.transform(); t; t = t->parent())
    if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->impl()->live) return rb->impl();
  return nullptr;
}

bool IsTriggerObject(const btCollisionObject* o) { return KindOf(o) == PhysicsObjectKind::Trigger; }

bool AllConvex(const btCollisionShape* shape) {
  if (!shape->isCompound()) return shape->isConvex();
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    if (!compound->getChildShape(i)->isConvex()) return false;
  return true;
}

// A trigger only needs to know whether something is inside it, not where it touches. For
// convex shapes that is one distance query (ConvexOverlap); Bullet's narrow phase would run its
// penetration solver every step for each body deep inside a zone. Pairs with a mesh keep
// Bullet's contact points.
bool TestedByOverlap(const btCollisionObject* a, const btCollisionObject* b) {
  return (IsTriggerObject(a) || IsTriggerObject(b)) && AllConvex(a->getCollisionShape()) &&
         AllConvex(b->getCollisionShape());
}

void SkipOverlapPairs(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                      const btDispatcherInfo& info) {
  auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!TestedByOverlap(a, b)) btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// The broadphase's own group and mask test, plus the pairs a body was told to ignore (a
// ragdoll's limbs among themselves and with their character): Bullet leaves those to the narrow
// phase, which would turn each of them away again every step.
struct IgnoredPairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    return a->checkCollideWith(b) && b->checkCollideWith(a);
  }
};
IgnoredPairFilter ignoredPairFilter;

const btBoxShape* AsBoxShape(const btCollisionShape* s) {
  return s->getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(s) : nullptr;
}

bool IsSphereShape(const btCollisionShape* s) { return s->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }

bool SameOrientation(const btMatrix3x3& relative) {
  constexpr btScalar kTolerance = 1e-5f;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (btFabs(relative[i][j] - (i == j ? 1 : 0)) > kTolerance) return false;
  return true;
}

// Distance from the box's core to a point at `offset` (in the box's frame) grown by `grow`.
btScalar BoxGap(const btVector3& half, const btVector3& offset, const btVector3& grow) {
  btVector3 gap;
  for (int i = 0; i < 3; ++i) gap[i] = std::max<btScalar>(0, btFabs(offset[i]) - half[i] - grow[i]);
  return gap.length();
}

// Shapes whose distances are worked out in closed form, in the order CoreDistance takes them.
int ExactRank(const btCollisionShape* s) {
  switch (s->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      return 0;
    case BOX_SHAPE_PROXYTYPE:
      return 1;
    case CAPSULE_SHAPE_PROXYTYPE:
      return 2;
    default:
      return 3;
  }
}

// Distance from a point to a capsule's core, the segment between its caps' centres.
btScalar SegmentGap(const btCapsuleShape& capsule, const btTransform& pose, const btVector3& point) {
  const btVector3 local = pose.invXform(point);
  const int up = capsule.getUpAxis();
  btVector3 onAxis(0, 0, 0);
  onAxis[up] = std::clamp(local[up], -capsule.getHalfHeight(), capsule.getHalfHeight());
  return (local - onAxis).length();
}

// The distance between the cores of two shapes (the shapes without their margins), where
// it is exact and cheap: zones and towers are boxes of one orientation, balls, eggs and
// senses are spheres, characters capsules. False where GJK has to find it.
bool CoreDistance(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                  const btTransform& tb, btScalar& distance) {
  if (ExactRank(a) > ExactRank(b)) return CoreDistance(b, tb, a, ta, distance);
  const auto* capsule =
      b->getShapeType() == CAPSULE_SHAPE_PROXYTYPE ? static_cast<const btCapsuleShape*>(b) : nullptr;
  const btVector3 zero(0, 0, 0);
  if (IsSphereShape(a)) {
    if (IsSphereShape(b))
      distance = (tb.getOrigin() - ta.getOrigin()).length();
    else if (const btBoxShape* box = AsBoxShape(b))
      distance = BoxGap(box->getHalfExtentsWithoutMargin(), tb.invXform(ta.getOrigin()), zero);
    else if (capsule)
      distance = SegmentGap(*capsule, tb, ta.getOrigin());
    else
      return false;
    return true;
  }
  const btBoxShape* box = AsBoxShape(a);
  if (!box) return false;
  if (capsule) {
    distance = ClosestCapsuleBox(*capsule, tb, *box, ta).distance + capsule->getMargin() + box->getMargin();
    return true;
  }
  const btBoxShape* other = AsBoxShape(b);
  const btTransform relative = ta.inverseTimes(tb);
  if (!other || !SameOrientation(relative.getBasis())) return false;
  distance =
      BoxGap(box->getHalfExtentsWithoutMargin(), relative.getOrigin(), other->getHalfExtentsWithoutMargin());
  return true;
}

// Touching or overlapping, margins included (the shapes Bullet's contacts are made of).
bool ConvexOverlap(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                   const btTransform& tb) {
  const auto* ca = static_cast<const btConvexShape*>(a);
  const auto* cb = static_cast<const btConvexShape*>(b);
  const btScalar margins = ca->getMargin() + cb->getMargin();
  if (btScalar d; CoreDistance(a, ta, b, tb, d)) return d <= margins;
  btGjkEpaSolver2::sResults result;
  if (btGjkEpaSolver2::Distance(ca, ta, cb, tb, tb.getOrigin() - ta.getOrigin(), result))
    return result.distance <= margins;
  return true;  // the cores intersect
}

template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
  std::size_t i = item->listIndex;
  list[i] = list.back();
  list[i]->listIndex = i;
  list.pop_back();
}
// Pools for the touching pairs of the busiest rounds (a few hundred); past them Bullet
// allocates, so the 4,096 it reserves of each by default were only memory (about 4 MB).
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      ghostCallback_(std::make_unique<btGhostPairCallback>()),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             config_.get())) {
  broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostCallback_.get());
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&ignoredPairFilter);
  dispatcher_->setNearCallback(SkipOverlapPairs);
  boxCapsule_.m_swapped = true;
  capsuleBox_.tipping =
      config_->getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
  boxCapsule_.tipping =
      config_->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE);
  dispatcher_->registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleBox_);
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxCapsule_);
  world_->setGravity(bt::ToBt(gravity_));
  // A moving body's broadphase bounds reach ahead of it, so a walking character stays inside
  // them for a few steps instead of being re-sorted into the tree every step.
  broadphase_->setVelocityPrediction(kBoundsLead);
  // The solver stops once its impulses have settled rather than always running its ten
  // rounds: a character on a floor settles in two, a limp ragdoll's joints take them all.
  world_->getSolverInfo().m_leastSquaresResidualThreshold = kSettledImpulses;
  // Static objects get their bounds refreshed when they move, not every step.
  world_->setForceUpdateAllAabbs(false);
  hook_ = Engine::Get().AddStageHook(
      EngineStage::Physics, [this](float dt) { Step(dt); }, kStepOrder);
  // A hook of its own right after the step, so a profile can tell the notices apart.
  noticeHook_ = Engine::Get().AddStageHook(
      EngineStage::Physics, [this](float) { contacts_.Deliver(); }, kNoticeOrder);
}

PhysicsWorld::~PhysicsWorld() {
  Engine::Get().RemoveStageHook(hook_);
  Engine::Get().RemoveStageHook(noticeHook_);
}

void PhysicsWorld::SetGravity(Vec3 g) {
  gravity_ = g;
  world_->setGravity(bt::ToBt(g));
  for (Rigidbody::Impl* b : bodies_) b->ApplyGravity();
}

// ---- membership ----

void PhysicsWorld::BodyEnabled(Rigidbody::Impl* b) {
  membersChanged_ = true;
  b->live = true;
  b->SetObjectPose(bt::RigidPose(b->self.transform()), true);
  b->syncedVersion = b->self.transform().version();
  b->dirty = true;
  b->listIndex = bodies_.size();
  bodies_.push_back(b);
  // Colliders below that were static or part of an outer body now belong to this one.
  for (Collider* c : b->self.GetComponentsInChildren<Collider>()) {
    Collider::Impl* ci = c->impl();
    if (ci->state == Collider::Impl::State::Off) continue;
    Detach(ci);
    pending_.push_back(ci);
  }
}

void PhysicsWorld::BodyDisabled(Rigidbody::Impl* b) {
  membersChanged_ = true;
  if (!b->live) return;
  b->live = false;
  // Its colliders look for a new owner (an outer body, or none: static) at the next sync.
  for (Collider::Impl* c : std::vector<Collider::Impl*>(b->parts)) {
    Detach(c);
    if (c->live) pending_.push_back(c);
  }
  std::vector<Collider::Impl*> riders;
  for (Collider::Impl* c : objects_)
    if (c->body == b) riders.push_back(c);
  for (Collider::Impl* c : riders) {
    Detach(c);
    if (c->live) pending_.push_back(c);
  }
  for (PhysicsStepListener* l : std::vector<PhysicsStepListener*>(listeners_)) l->BodyLeaving(b);
  if (b->body->getWorldArrayIndex() >= 0) world_->removeRigidBody(b->body.get());
  SwapRemove(bodies_, b);
  carrier_.Forget(b);
}

void PhysicsWorld::ReaddBody(Rigidbody::Impl* b) {
  membersChanged_ = true;
  if (b->body->getWorldArrayIndex() >= 0) world_->removeRigidBody(b->body.get());
  b->body->setUserIndex(static_cast<int>(PhysicsObjectKind::Body));
  b->body->setUserPointer(b);
  b->ApplyMassAndFlags();
  if (b->kinematic())
    world_->addRigidBody(b->body.get(), group::kKinematic, group::kKinematicMask);
  else
    world_->addRigidBody(b->body.get(), group::kDynamic, group::kAll);
  b->ApplyActivation();
  carrier_.Forget(b);
}

void PhysicsWorld::ColliderEnabled(Collider::Impl* c) {
  membersChanged_ = true;
  c->live = true;
  pending_.push_back(c);
}

void PhysicsWorld::ColliderDisabled(Collider::Impl* c) {
  membersChanged_ = true;
  c->live = false;
  std::erase(pending_, c);
  Detach(c);
  // At once, while the collider still exists: the object may be on its way to destruction.
  contacts_.Forget(&c->self);
  contacts_.Deliver();
}

void PhysicsWorld::ColliderChanged(Collider::Impl* c, bool triggerSwitched) {
  membersChanged_ = true;
  if (!c->live) return;
  Detach(c);
  // A trigger that turned solid (or back) is a different kind of touch: its old ones end.
  if (triggerSwitched) contacts_.Forget(&c->self);
  if (std::find(pending_.begin(), pending_.end(), c) == pending_.end()) pending_.push_back(c);
}

void PhysicsWorld::ColliderDestroyed(Collider::Impl* c) {
  membersChanged_ = true;
  std::erase(pending_, c);
  Detach(c);
  contacts_.Drop(&c->self);
}

void PhysicsWorld::Attach(Collider::Impl* c) {
  btCollisionShape* shape = c->EnsureShape();
  if (!shape) return;  // nothing to collide with
  Rigidbody::Impl* body = FindOwnerBody(*c);
  c->body = body;
  c->transform = &c->self.transform();
  c->syncedVersion = c->transform->version();
  if (c->self.isTrigger()) {
    auto ghost = std::make_unique<btGhostObject>();
    ghost->setCollisionShape(shape);
    ghost->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    c->state = Collider::Impl::State::Trigger;
    if (body)
      AddOwnObject(c, std::move(ghost), group::kBodyTrigger, group::kBodyTriggerMask);
    else
      AddOwnObject(c, std::move(ghost), group::kStaticTrigger, group::kStaticTriggerMask);
    // Triggers stay awake so that sleeping bodies inside them still count as inside.
    c->object->forceActivationState(DISABLE_DEACTIVATION);
  } else if (body) {
    c->state = Collider::Impl::State::Part;
    body->parts.push_back(c);
    body->dirty = true;
  } else {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape);
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    o->setFriction(c->self.friction);
    o->setRestitution(c->self.bounciness);
    c->state = Collider::Impl::State::Static;
    AddOwnObject(c, std::move(o), group::kStatic, group::kStaticMask);
    // Asleep, as Bullet keeps its static bodies: their bounds are refreshed only when they move
    // (SyncOwnObject), and a body sleeping on them is left alone until it wakes. The bounds
    // get their contact margin now, as a step would have given them.
    c->object->setActivationState(ISLAND_SLEEPING);
    world_->updateSingleAabb(c->object.get());
  }
}

void PhysicsWorld::AddOwnObject(Collider::Impl* c, std::unique_ptr<btCollisionObject> o, int groupBits,
                                int mask) {
  o->setWorldTransform(c->WorldPose());
  o->setUserIndex(static_cast<int>(c->state == Collider::Impl::State::Trigger ? PhysicsObjectKind::Trigger
                                                                              : PhysicsObjectKind::Static));
  o->setUserPointer(c);
  world_->addCollisionObject(o.get(), groupBits, mask);
  c->object = std::move(o);
  c->listIndex = objects_.size();
  objects_.push_back(c);
}

void PhysicsWorld::Detach(Collider::Impl* c) {
  using State = Collider::Impl::State;
  switch (c->state) {
    case State::Static:
    case State::Trigger:
      WakeTouching(c->object.get());
      world_->removeCollisionObject(c->object.get());
      SwapRemove(objects_, c);
      c->object.reset();
      break;
    case State::Part:
      // The shape leaves the body now: it may be freed before the next rebuild.
      c->body->compound.removeChildShape(c->EnsureShape());
      c->body->body->setCollisionShape(&c->body->compound);
      std::erase(c->body->parts, c);
      c->body->dirty = true;
      break;
    case State::Off:
      break;
  }
  c->state = State::Off;
  c->body = nullptr;
}

void PhysicsWorld::AddLimb(btRigidBody* limb) {
  limb->setUserIndex(static_cast<int>(PhysicsObjectKind::Limb));
  world_->addRigidBody(limb, group::kLimb, group::kLimbMask);
}

void PhysicsWorld::RemoveLimb(btRigidBody* limb) { world_->removeRigidBody(limb); }

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
  switch (KindOf(o)) {
    case PhysicsObjectKind::Body: {
      auto& parts = static_cast<Rigidbody::Impl*>(o->getUserPointer())->parts;
      if (childIndex >= 0 && childIndex < static_cast<int>(parts.size())) return &parts[childIndex]->self;
      return parts.size() == 1 ? &parts[0]->self : nullptr;
    }
    case PhysicsObjectKind::Static:
    case PhysicsObjectKind::Trigger:
      return &static_cast<Collider::Impl*>(o->getUserPointer())->self;
    default:
      return nullptr;
  }
}

// ---- keeping Bullet in step with the objects ----

void PhysicsWorld::Sync() {
  if (!membersChanged_ && Transform::lastStamp() == syncedStamp_) return;
  // Colliders that became live find their owner only now, when every OnEnable of a new
  // hierarchy has run, so the order of components does not matter.
  std::vector<Collider::Impl*> pending = std::move(pending_);
  pending_.clear();
  for (Collider::Impl* c : pending)
    if (c->live && c->state == Collider::Impl::State::Off) Attach(c);
  for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(bodies_[i]);
  // Re-attaching a rescaled collider reorders the list, so collect those first.
  std::vector<Collider::Impl*> rescaled;
  for (Collider::Impl* c : objects_)
    if (c->transform->version() != c->syncedVersion) {
      if (c->ShapeOutdated())
        rescaled.push_back(c);
      else
        SyncOwnObject(c);
    }
  for (Collider::Impl* c : rescaled) {
    Detach(c);
    Attach(c);
  }
  // Reading the versions above wrote any poses owed, so this stamp holds them.
  syncedStamp_ = Transform::lastStamp();
  membersChanged_ = false;
}

void PhysicsWorld::SyncBody(Rigidbody::Impl* b) {
  // Rebuilding the parts moves no transform, so the version read first holds throughout.
  const Transform& t = b->self.transform();
  const TransformVersion version = t.version();
  std::vector<Collider::Impl*> rescaled;
  b->SyncParts(version, rescaled);
  for (Collider::Impl* part : rescaled) {
    Detach(part);
    Attach(part);
  }
  if (b->dirty) {
    b->Rebuild();
    ReaddBody(b);
  }
  if (version != b->syncedVersion) {
    btTransform pose = bt::RigidPose(t);
    // Code moving a kinematic body moves it (what stands on it comes along), unless it jumps.
    bool teleport =
        !b->kinematic() || (pose.getOrigin() - b->ObjectPose().getOrigin()).length() > kTeleportDistance;
    b->SetObjectPose(pose, teleport);
    b->syncedVersion = version;
    world_->updateSingleAabb(b->body.get());
  }
}

void PhysicsWorld::SyncOwnObject(Collider::Impl* c) {
  WakeTouching(c->object.get());
  c->object->setWorldTransform(c->WorldPose());
  c->syncedVersion = c->transform->version();
  world_->updateSingleAabb(c->object.get());
}

void PhysicsWorld::WakeTouching(const btCollisionObject* o) {
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (m->getBody0() == o) const_cast<btCollisionObject*>(m->getBody1())->activate(true);
    if (m->getBody1() == o) const_cast<btCollisionObject*>(m->getBody0())->activate(true);
  }
}

void PhysicsWorld::ApplyMoves() {
  for (Rigidbody::Impl* b : bodies_) {
    if (!b->targetPosition && !b->targetRotation) continue;
    btTransform pose = b->ObjectPose();
    if (b->targetPosition) pose.setOrigin(*b->targetPosition);
    if (b->targetRotation) pose.setRotation(*b->targetRotation);
    b->targetPosition.reset();
    b->targetRotation.reset();
    b->SetObjectPose(pose, !b->kinematic());
    b->movedByCode = true;
    world_->updateSingleAabb(b->body.get());
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody::Impl* b : bodies_) {
    bool moved = b->kinematic() ? b->movedByCode : b->body->isActive();
    b->movedByCode = false;
    if (!moved) continue;
    btTransform pose = b->ObjectPose();
    Transform& t = b->self.transform();
    const TransformVersion before = t.version();
    t.SetPositionAndRotation(bt::ToVec(pose.getOrigin()), bt::ToQuat(pose.getRotation()));
    b->syncedVersion = t.version();
    b->KeepOwnPartsInStep(before, b->syncedVersion);
  }
}

// ---- the step ----

void PhysicsWorld::Step(float dt) {
  Sync();
  ApplyMoves();
  for (Rigidbody::Impl* b : bodies_) b->velocityBeforeStep = b->body->getLinearVelocity();
  for (PhysicsStepListener* l : listeners_) l->BeforeStep();
  carrier_.Begin(dt);
  world_->stepSimulation(dt, 0);
  carrier_.End();
  WriteBack();
  for (PhysicsStepListener* l : listeners_) l->AfterStep();
  GatherContacts();
  GatherTriggers();
  contacts_.EndStep();
}

void PhysicsWorld::GatherContacts() {
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* a = m->getBody0();
    const btCollisionObject* b = m->getBody1();
    if (KindOf(a) == PhysicsObjectKind::Trigger || KindOf(b) == PhysicsObjectKind::Trigger) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > kTouchDistance) continue;
      Collider* ca = ColliderOf(a, pt.m_index0);
      Collider* cb = ColliderOf(b, pt.m_index1);
      if (!ca || !cb) continue;                  // a ragdoll limb
      const btVector3& n = pt.m_normalWorldOnB;  // from b toward a
      contacts_.Record(ca, cb,
                       {bt::ToVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), bt::ToVec(n),
                        bt::ToVec(VelocityBefore(a) - VelocityBefore(b)), false});
      Rigidbody::Impl* ra = BodyOf(a);
      Rigidbody::Impl* rb = BodyOf(b);
      if (!ra || !rb) continue;
      if (!ra->kinematic() && rb->kinematic() && n.y() > kStandingNormal) carrier_.Record(ra, rb);
      if (ra->kinematic() && !rb->kinematic() && -n.y() > kStandingNormal) carrier_.Record(rb, ra);
    }
  }
}

void PhysicsWorld::GatherTriggers() {
  for (Collider::Impl* c : objects_) {
    if (c->state != Collider::Impl::State::Trigger) continue;
    auto* ghost = static_cast<btGhostObject*>(c->object.get());
    for (int k = 0; k < ghost->getNumOverlappingObjects(); ++k) {
      btCollisionObject* other = ghost->getOverlappingObject(k);
      if (TestedByOverlap(ghost, other))
        RecordOverlaps(*c, other);
      else
        RecordTriggerContacts(*c, other);
    }
  }
}

void PhysicsWorld::RecordTrigger(Collider::Impl& trigger, const btCollisionObject* other, int childIndex) {
  Collider* oc = ColliderOf(other, childIndex);
  // Limbs do not trip triggers, and a body's trigger ignores the body's own shapes.
  if (!oc || (trigger.body && oc->impl()->body == trigger.body)) return;
  contacts_.Record(&trigger.self, oc, {Vec3(0), Vec3(0, 1, 0), Vec3(0), true});
}

void PhysicsWorld::RecordOverlaps(Collider::Impl& trigger, const btCollisionObject* other) {
  const btCollisionObject* ghost = trigger.object.get();
  const btCollisionShape* ghostShape = ghost->getCollisionShape();
  const btCollisionShape* shape = other->getCollisionShape();
  if (!shape->isCompound()) {
    if (ConvexOverlap(ghostShape, ghost->getWorldTransform(), shape, other->getWorldTransform()))
      RecordTrigger(trigger, other, 0);
    return;
  }
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    if (ConvexOverlap(ghostShape, ghost->getWorldTransform(), compound->getChildShape(i),
                      other->getWorldTransform() * compound->getChildTransform(i)))
      RecordTrigger(trigger, other, i);
}

void PhysicsWorld::RecordTriggerContacts(Collider::Impl& trigger, btCollisionObject* other) {
  btCollisionObject* ghost = trigger.object.get();
  btBroadphasePair* pair =
      world_->getPairCache()->findPair(ghost->getBroadphaseHandle(), other->getBroadphaseHandle());
  if (!pair || !pair->m_algorithm) return;
  manifolds_.resize(0);
  pair->m_algorithm->getAllContactManifolds(manifolds_);
  for (int mi = 0; mi < manifolds_.size(); ++mi) {
    const btPersistentManifold* m = manifolds_[mi];
    bool ghostFirst = m->getBody0() == ghost;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() <= 0) RecordTrigger(trigger, other, ghostFirst ? pt.m_index1 : pt.m_index0);
    }
  }
}

}  // namespace wr
