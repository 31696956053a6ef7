#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace wr {
namespace {

// Queries see colliders only: limbs have none, and triggers only when asked for.
bool Wanted(const btCollisionObject* o, bool includeTriggers) {
  switch (static_cast<PhysicsObjectKind>(o->getUserIndex())) {
    case PhysicsObjectKind::Body:
    case PhysicsObjectKind::Static:
      return true;
    case PhysicsObjectKind::Trigger:
      return includeTriggers;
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
  explicit OverlapCollector(bool triggers) : includeTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Wanted(static_cast<btCollisionObject*>(proxy->m_clientObject), includeTriggers);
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
    const btCollisionObject* o = r.m_hitCollisionObject;
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    if (o->getUserIndex() != static_cast<int>(PhysicsObjectKind::Body)) child = 0;
    Collider* c = PhysicsWorld::ColliderOf(o, child);
    if (!c) return 1;
    btVector3 n =
        normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    auto it = std::find_if(hits.begin(), hits.end(), [c](auto& h) { return h.first.collider == c; });
    if (it != hits.end() && it->second <= r.m_hitFraction) return 1;
    RaycastHit hit;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    hit.point = bt::ToVec(r.m_hitPointLocal);
    hit.normal = bt::ToVec(n.safeNormalize());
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

struct RayCollector : btCollisionWorld::ClosestRayResultCallback {
  RayCollector(const btVector3& from, const btVector3& to, bool triggers)
      : ClosestRayResultCallback(from, to), includeTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Wanted(static_cast<btCollisionObject*>(proxy->m_clientObject), includeTriggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btCollisionObject* o = r.m_collisionObject;
    child = (o->getUserIndex() == static_cast<int>(PhysicsObjectKind::Body) && r.m_localShapeInfo)
                ? r.m_localShapeInfo->m_triangleIndex
                : 0;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  bool includeTriggers;
  int child = 0;
};

}  // namespace

Vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::SetGravity(Vec3 g) { PhysicsWorld::Get().SetGravity(g); }

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, bool includeTriggers) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(center)));
  OverlapCollector collect(includeTriggers);
  collect.probe = &probe;
  w.dynamics().contactTest(&probe, collect);
  return collect.found;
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
  for (Collider* c : startIn) {
    RaycastHit hit;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    hit.point = c->ClosestPoint(origin);
    hit.normal = -dir;
    collect.hits.push_back({hit, 0});
  }
  w.dynamics().convexSweepTest(&sphere, from, to, collect);
  std::stable_sort(collect.hits.begin(), collect.hits.end(),
                   [](auto& a, auto& b) { return a.second < b.second; });
  for (auto& [hit, fraction] : collect.hits) {
    hit.distance = fraction * maxDistance;
    out.push_back(hit);
  }
  return out;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, bool includeTriggers) {
  if (glm::length(direction) < 1e-6f || maxDistance <= 0) return false;
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  Vec3 dir = glm::normalize(direction);
  btVector3 from = bt::ToBt(origin), to = bt::ToBt(origin + dir * maxDistance);
  RayCollector ray(from, to, includeTriggers);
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
