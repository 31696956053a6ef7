#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace wr {
namespace {

// A body (or the body a trigger rides) that the scenery filter keeps: none, or a kinematic one.
bool SceneryBody(const Rigidbody::Impl* body, QueryBodies bodies) {
  return bodies == QueryBodies::All || !body || body->kinematic();
}

bool IsBody(const btCollisionObject* o, const Rigidbody* body) {
  return body && static_cast<PhysicsObjectKind>(o->getUserIndex()) == PhysicsObjectKind::Body &&
         &static_cast<const Rigidbody::Impl*>(o->getUserPointer())->self == body;
}

// Queries see colliders only: limbs have none, and triggers only when asked for.
bool Wanted(const btCollisionObject* o, bool includeTriggers, QueryBodies bodies = QueryBodies::All) {
  switch (static_cast<PhysicsObjectKind>(o->getUserIndex())) {
    case PhysicsObjectKind::Body:
      return SceneryBody(static_cast<const Rigidbody::Impl*>(o->getUserPointer()), bodies);
    case PhysicsObjectKind::Static:
      return true;
    case PhysicsObjectKind::Trigger:
      return includeTriggers &&
             SceneryBody(static_cast<const Collider::Impl*>(o->getUserPointer())->body, bodies);
    default:
      return false;
  }
}

// The collider behind a query result: compound children come as their own shape.
Collider* ColliderOfShape(const btCollisionObject* o, const btCollisionShape* shape) {
  if (auto* impl = static_cast<Collider::Impl*>(shape ? shape->getUserPointer() : nullptr))
    return &impl->self;
  return PhysicsWorld::ColliderOf(o, 0);
}

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(bool triggers, QueryBodies seen) : includeTriggers(triggers), bodies(seen) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Wanted(static_cast<btCollisionObject*>(proxy->m_clientObject), includeTriggers, bodies);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (cp.getDistance() > 0) return 0;
    // The query sphere is one side; the collider the other.
    const btCollisionObjectWrapper* hit = a->getCollisionObject() == probe ? b : a;
    Collider* c = ColliderOfShape(hit->getCollisionObject(), hit->getCollisionShape());
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  bool includeTriggers;
  QueryBodies bodies;
  const btCollisionObject* probe = nullptr;
  std::vector<Collider*> found;
};

bool Listed(const std::vector<Collider*>& list, const Collider* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

// Every shape of the object is among `colliders`.
bool AllShapesIn(const btCollisionObject* o, const std::vector<Collider*>& colliders) {
  if (static_cast<PhysicsObjectKind>(o->getUserIndex()) != PhysicsObjectKind::Body)
    return Listed(colliders, PhysicsWorld::ColliderOf(o, 0));
  const auto& parts = static_cast<const Rigidbody::Impl*>(o->getUserPointer())->parts;
  return std::all_of(parts.begin(), parts.end(),
                     [&](const Collider::Impl* p) { return Listed(colliders, &p->self); });
}

// The collider a sweep touched: compound children come by their index.
Collider* SweptCollider(const btCollisionWorld::LocalConvexResult& r) {
  const btCollisionObject* o = r.m_hitCollisionObject;
  int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
  if (o->getUserIndex() != static_cast<int>(PhysicsObjectKind::Body)) child = 0;
  return PhysicsWorld::ColliderOf(o, child);
}

RaycastHit SweepHit(Collider* c, const btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
  const btCollisionObject* o = r.m_hitCollisionObject;
  btVector3 n =
      normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  RaycastHit hit;
  hit.collider = c;
  hit.rigidbody = c->attachedRigidbody();
  hit.point = bt::ToVec(r.m_hitPointLocal);  // Bullet reports the point in world space
  hit.normal = bt::ToVec(n.safeNormalize());
  return hit;
}

// A collider the sphere starts in: touched at distance 0, where the sweep cannot tell where.
RaycastHit StartInsideHit(Collider* c, Vec3 origin, Vec3 dir) {
  RaycastHit hit;
  hit.collider = c;
  hit.rigidbody = c->attachedRigidbody();
  hit.point = c->ClosestPoint(origin);
  hit.normal = -dir;
  return hit;
}

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(bool triggers, const std::vector<Collider*>& startInside)
      : includeTriggers(triggers), startIn(startInside) {}
  // Objects the sphere starts in are already hit at distance 0; sweeping them would only run
  // Bullet's penetration solver, which is slow on round shapes such as the characters' capsules.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    return Wanted(o, includeTriggers) && !AllShapesIn(o, startIn);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = SweptCollider(r);
    if (!c) return 1;
    auto it = std::find_if(hits.begin(), hits.end(), [c](auto& h) { return h.first.collider == c; });
    if (it != hits.end() && it->second <= r.m_hitFraction) return 1;
    const RaycastHit hit = SweepHit(c, r, normalInWorldSpace);
    if (it != hits.end())
      *it = {hit, r.m_hitFraction};
    else
      hits.push_back({hit, r.m_hitFraction});
    return 1;  // keep the sweep going: every collider along the way counts
  }
  bool includeTriggers;
  const std::vector<Collider*>& startIn;
  std::vector<std::pair<RaycastHit, btScalar>> hits;
};

// Only the nearest hit: past the first, Bullet offers only hits nearer than the nearest so far.
struct NearestSweep : btCollisionWorld::ConvexResultCallback {
  NearestSweep(bool triggers, QueryBodies seen) : includeTriggers(triggers), bodies(seen) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Wanted(static_cast<btCollisionObject*>(proxy->m_clientObject), includeTriggers, bodies);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // A mesh offers a tie too (and a touch at the very end): the first one stays.
    Collider* c = SweptCollider(r);
    if (!c || (found && r.m_hitFraction >= m_closestHitFraction)) return m_closestHitFraction;
    hit = SweepHit(c, r, normalInWorldSpace);
    found = true;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
  bool includeTriggers;
  QueryBodies bodies;
  bool found = false;
  RaycastHit hit;
};

struct RayCollector : btCollisionWorld::ClosestRayResultCallback {
  RayCollector(const btVector3& from, const btVector3& to, bool triggers, const Rigidbody* skipped)
      : ClosestRayResultCallback(from, to), includeTriggers(triggers), ignored(skipped) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    return Wanted(o, includeTriggers) && !IsBody(o, ignored);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btCollisionObject* o = r.m_collisionObject;
    child = (o->getUserIndex() == static_cast<int>(PhysicsObjectKind::Body) && r.m_localShapeInfo)
                ? r.m_localShapeInfo->m_triangleIndex
                : 0;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  bool includeTriggers;
  const Rigidbody* ignored;
  int child = 0;
};

}  // namespace

Vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::SetGravity(Vec3 g) { PhysicsWorld::Get().SetGravity(g); }

namespace {
std::vector<Collider*> Overlapping(Vec3 center, float radius, bool includeTriggers, QueryBodies bodies) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(center)));
  OverlapCollector collect(includeTriggers, bodies);
  collect.probe = &probe;
  w.dynamics().contactTest(&probe, collect);
  return collect.found;
}
}  // namespace

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, bool includeTriggers) {
  return Overlapping(center, radius, includeTriggers, QueryBodies::All);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               bool includeTriggers) {
  std::vector<RaycastHit> out;
  if (glm::length(direction) < 1e-6f || maxDistance < 0) return out;
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  Vec3 dir = glm::normalize(direction);
  btSphereShape sphere(std::max(radius, 1e-4f));
  btTransform from(btQuaternion::getIdentity(), bt::ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), bt::ToBt(origin + dir * maxDistance));
  // Colliders the sphere starts in come first, hit at distance 0, where the sweep cannot tell
  // where it touches them.
  const std::vector<Collider*> startIn = OverlapSphere(origin, radius, includeTriggers);
  SweepCollector collect(includeTriggers, startIn);
  for (Collider* c : startIn) collect.hits.push_back({StartInsideHit(c, origin, dir), 0});
  w.dynamics().convexSweepTest(&sphere, from, to, collect);
  std::stable_sort(collect.hits.begin(), collect.hits.end(),
                   [](auto& a, auto& b) { return a.second < b.second; });
  for (auto& [hit, fraction] : collect.hits) {
    hit.distance = fraction * maxDistance;
    out.push_back(hit);
  }
  return out;
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         QueryBodies bodies, bool includeTriggers) {
  if (glm::length(direction) < 1e-6f || maxDistance < 0) return false;
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  Vec3 dir = glm::normalize(direction);
  // What the sphere starts in comes first, as in SphereCastAll; with none of it wanted, only
  // colliders the sphere starts outside are left, so the sweep needs no list of exceptions.
  const std::vector<Collider*> startIn = Overlapping(origin, radius, includeTriggers, bodies);
  if (!startIn.empty()) {
    hit = StartInsideHit(startIn.front(), origin, dir);
    hit.distance = 0;
    return true;
  }
  btSphereShape sphere(std::max(radius, 1e-4f));
  btTransform from(btQuaternion::getIdentity(), bt::ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), bt::ToBt(origin + dir * maxDistance));
  NearestSweep nearest(includeTriggers, bodies);
  w.dynamics().convexSweepTest(&sphere, from, to, nearest);
  if (!nearest.found) return false;
  hit = nearest.hit;
  hit.distance = nearest.m_closestHitFraction * maxDistance;
  return true;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, bool includeTriggers,
                      const Rigidbody* ignored) {
  if (glm::length(direction) < 1e-6f || maxDistance <= 0) return false;
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  Vec3 dir = glm::normalize(direction);
  btVector3 from = bt::ToBt(origin), to = bt::ToBt(origin + dir * maxDistance);
  RayCollector ray(from, to, includeTriggers, ignored);
  w.dynamics().rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  Collider* c = PhysicsWorld::ColliderOf(ray.m_collisionObject, ray.child);
  if (!c) return false;
  hit.collider = c;
  hit.rigidbody = c->attachedRigidbody();
  hit.point = bt::ToVec(ray.m_hitPointWorld);
  hit.normal = bt::ToVec(ray.m_hitNormalWorld.normalized());
  hit.distance = ray.m_closestHitFraction * maxDistance;
  return true;
}

void Physics::CollectStaticTriangles(std::vector<Vec3>& vertices, std::vector<unsigned>& indices) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  for (Collider::Impl* c : w.ownObjects())
    if (c->state == Collider::Impl::State::Static) c->AppendTriangles(vertices, indices);
}

}  // namespace wr
