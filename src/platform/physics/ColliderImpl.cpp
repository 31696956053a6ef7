/*
 * Builds the Bullet shape for box, sphere, capsule and mesh colliders and answers closest-point
 * and triangle queries from it. Both queries start with EnsureShape, which makes a new shape only
 * while the collider is out of the world and has no shape yet or a changed size or scale. Scale
 * goes into the shape, because WorldPose carries only rotation and position. Boxes, spheres and
 * capsules are solved in the shape's own frame, while meshes of both kinds are searched triangle
 * by triangle in world space.
 */
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace wr {
namespace {
// Floor for half extents, radii and a triangle mesh's scale, so that a zero size or scale still
// leaves some thickness.
constexpr float kMinExtent = 1e-3f;
constexpr float kBoxMargin = 0.04f;
// A hull's margin, at most this share of its thinnest half.
constexpr float kHullMargin = 0.04f, kHullMarginClamp = 0.2f;

Vec3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

// The hull of a convex mesh, drawn in by the margin Bullet adds around it again, so that its
// faces stay where the mesh's are.
std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& vertices, Vec3 scale) {
  // Fewer than four points enclose no volume. Leaving here also keeps scaled[0] below from reading
  // an empty list.
  if (vertices.size() < 4) return nullptr;
  std::vector<Vec3> scaled;
  for (Vec3 v : vertices) scaled.push_back(v * scale);
  btConvexHullComputer hull;
  const btScalar shrunk = hull.compute(&scaled[0].x, static_cast<int>(sizeof(Vec3)),
                                       static_cast<int>(scaled.size()), kHullMargin, kHullMarginClamp);
  if (shrunk < 0 || hull.vertices.size() < 4) return nullptr;  // flat: nothing to stand on
  auto shape = std::make_unique<btConvexHullShape>(&hull.vertices[0].x(), hull.vertices.size(),
                                                   static_cast<int>(sizeof(btVector3)));
  // The margin must be the shrink really applied, not the one asked for: if the thinnest half is
  // 0.1, the clamp allows 0.02, and a margin of 0.04 would put the faces 0.02 outside the mesh.
  shape->setMargin(shrunk);
  return shape;
}

std::unique_ptr<btBoxShape> MakeBox(Vec3 size, Vec3 scale) {
  // A flat size (2, 0, 2) at scale 1 becomes the half extents (1, 0.001, 1).
  btVector3 half = bt::ToBt(glm::max(glm::abs(size) * scale * 0.5f, Vec3(kMinExtent)));
  auto box = std::make_unique<btBoxShape>(half);
  // Bullet rounds box edges by the margin; thin tiles need a thinner one.
  box->setMargin(std::min(kBoxMargin, 0.2f * half[half.minAxis()]));
  return box;
}

// Closest point to p on triangle abc (Ericson, Real-Time Collision Detection, 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
  btVector3 ab = b - a, ac = c - a, ap = p - a;
  btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return a;
  btVector3 bp = p - b;
  btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return b;
  // vc, vb and va are the unnormalised weights of c, b and a. One that is zero or less puts p's
  // projection on or beyond the opposite edge, and the answer is then a point on that edge; d1 -
  // d3 equals the squared length of ab, so the quotient is the fraction of the way from a to b.
  btScalar vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  btVector3 cp = p - c;
  btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return c;
  btScalar vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  btScalar va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  btScalar denom = 1 / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

// Appends triangle abc facing away from `inside`.
void AddOutward(std::vector<Vec3>& v, std::vector<unsigned>& idx, const btVector3& a, const btVector3& b,
                const btVector3& c, const btVector3& inside) {
  auto base = static_cast<unsigned>(v.size());
  // The normal is compared with the direction from `inside` to the triangle's centre; if they
  // oppose, b and c trade places. Callers therefore need not care about winding.
  bool flip = (b - a).cross(c - a).dot((a + b + c) / 3 - inside) < 0;
  v.push_back(bt::ToVec(a));
  v.push_back(bt::ToVec(flip ? c : b));
  v.push_back(bt::ToVec(flip ? b : c));
  idx.insert(idx.end(), {base, base + 1, base + 2});
}

// Upright capsule (a sphere when halfHeight is 0) as rings of quads, in local space.
void AppendCapsule(std::vector<Vec3>& v, std::vector<unsigned>& idx, btScalar r, btScalar halfHeight,
                   const btTransform& pose) {
  constexpr int kSegments = 12, kRingsPerCap = 4;
  std::vector<std::pair<btScalar, btScalar>> rings;  // (height, radius), top to bottom
  for (int i = 0; i <= kRingsPerCap; ++i) {
    btScalar phi = SIMD_HALF_PI * i / kRingsPerCap;
    rings.push_back({halfHeight + r * std::cos(phi), r * std::sin(phi)});
  }
  for (int i = kRingsPerCap; i >= 0; --i) {
    // With no cylinder between the caps both equator rings would coincide and make a band of zero
    // height. A sphere thus has 9 rings, a capsule 10.
    if (i == kRingsPerCap && halfHeight <= 0) continue;  // a sphere has one equator
    btScalar phi = SIMD_HALF_PI * i / kRingsPerCap;
    rings.push_back({-halfHeight - r * std::cos(phi), r * std::sin(phi)});
  }
  auto at = [&](std::size_t ring, int seg) {
    btScalar a = SIMD_2_PI * seg / kSegments;
    return pose(
        btVector3(rings[ring].second * std::cos(a), rings[ring].first, rings[ring].second * std::sin(a)));
  };
  for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
    btScalar midY = (rings[ring].first + rings[ring + 1].first) / 2;
    // The reference point is the spot on the capsule's inner segment nearest the band's middle
    // height; for a sphere that is the centre.
    btVector3 inside = pose(btVector3(0, std::clamp(midY, -halfHeight, halfHeight), 0));
    for (int s = 0; s < kSegments; ++s) {
      btVector3 a = at(ring, s), b = at(ring, s + 1), c = at(ring + 1, s + 1), d = at(ring + 1, s);
      // At a pole the ring's radius is 0 and its points coincide, so one triangle of each quad has
      // no area and is left out.
      if (rings[ring].second > 0) AddOutward(v, idx, a, b, c, inside);
      if (rings[ring + 1].second > 0) AddOutward(v, idx, a, c, d, inside);
    }
  }
}
}  // namespace

Collider::Impl::Impl(Collider& c) : self(c), world(PhysicsWorld::Get()) {}

// The world is told while the shape is still alive, since members are destroyed only after this
// body has run.
Collider::Impl::~Impl() { world.ColliderDestroyed(this); }

// Tolerates scale differences up to 1e-5 per axis, unlike the exact comparison in EnsureShape.
// Without a shape nothing is outdated.
bool Collider::Impl::ShapeOutdated() const {
  return shape_ &&
         glm::any(glm::greaterThan(glm::abs(AbsScale(self.transform()) - shapeScale_), Vec3(1e-5f)));
}

btCollisionShape* Collider::Impl::EnsureShape() {
  // A shape in the world is only replaced after the collider left it.
  if (state != State::Off) return shape_.get();
  Vec3 scale = AbsScale(self.transform());
  if (shape_ && !sizeChanged_ && scale == shapeScale_) return shape_.get();
  // The shape goes before meshData_, because a triangle mesh shape keeps a pointer to that array.
  shape_.reset();
  meshData_.reset();
  shapeScale_ = scale;
  sizeChanged_ = false;
  if (auto* box = dynamic_cast<BoxCollider*>(&self)) {
    shape_ = MakeBox(box->size(), scale);
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(&self)) {
    float s = std::max({scale.x, scale.y, scale.z});
    shape_ = std::make_unique<btSphereShape>(std::max(std::abs(sphere->radius()) * s, kMinExtent));
  } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&self)) {
    // Bullet wants the length between the cap centres, not the full height: radius 0.5 and height
    // 2 give 1. A height below two radii gives 0, which is a sphere.
    float r = std::max(std::abs(capsule->radius()) * std::max(scale.x, scale.z), kMinExtent);
    float h = std::abs(capsule->height()) * scale.y;
    shape_ = std::make_unique<btCapsuleShape>(r, std::max(h - 2 * r, 0.f));
  } else if (auto* hull = dynamic_cast<MeshCollider*>(&self); hull && hull->convex()) {
    shape_ = MakeHull(hull->vertices(), scale);
    if (!shape_) Log::Error("convex mesh collider '" + self.gameObject().name() + "' is flat");
  } else if (auto* mesh = dynamic_cast<MeshCollider*>(&self)) {
    const auto& vs = mesh->vertices();
    const auto& is = mesh->indices();
    // Bullet follows the indices without checking them, so one past the vertices would read
    // foreign memory. An empty list counts as in range and ends below without a log entry.
    bool inRange = std::all_of(is.begin(), is.end(), [&](unsigned i) { return i < vs.size(); });
    if (is.size() < 3 || !inRange) {
      if (!inRange)
        Log::Error("mesh collider '" + self.gameObject().name() + "' has indices past its vertices");
      return nullptr;
    }
    // Bullet reads the collider's own arrays; they never change after construction.
    meshData_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(is.size() / 3), reinterpret_cast<int*>(const_cast<unsigned*>(is.data())),
        static_cast<int>(3 * sizeof(unsigned)), static_cast<int>(vs.size()),
        reinterpret_cast<btScalar*>(const_cast<Vec3*>(vs.data())), static_cast<int>(sizeof(Vec3)));
    auto tri = std::make_unique<btBvhTriangleMeshShape>(meshData_.get(), true);
    // Scaling is set on the shape because the arrays are the collider's own and hold unscaled
    // vertices.
    tri->setLocalScaling(bt::ToBt(glm::max(scale, Vec3(kMinExtent))));
    shape_ = std::move(tri);
  }
  if (shape_) shape_->setUserPointer(this);
  return shape_.get();
}

btTransform Collider::Impl::WorldPose() const {
  const Transform& t = self.transform();
  // The centre is offset in the object's rotated frame, with the scale's sign kept: centre (0, 1,
  // 0) under a Y scale of -2 lies 2 below the origin, although the shape itself uses the absolute
  // scale.
  return bt::RigidPose(t) *
         btTransform(btQuaternion::getIdentity(), bt::ToBt(self.center() * t.lossyScale()));
}

Vec3 Collider::Impl::ClosestPoint(Vec3 worldPoint) {
  btCollisionShape* shape = EnsureShape();
  if (!shape) return self.transform().position();
  btTransform pose = WorldPose();
  btVector3 p = pose.invXform(bt::ToBt(worldPoint));
  // A point inside a box, sphere or capsule stays as it is and comes back unchanged, apart from
  // rounding.
  btVector3 q = p;
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 h = static_cast<btBoxShape*>(shape)->getHalfExtentsWithMargin();
      q = btVector3(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()),
                    std::clamp(p.z(), -h.z(), h.z()));
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE:
    case CAPSULE_SHAPE_PROXYTYPE: {
      btScalar r, hh = 0;
      if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        r = static_cast<btSphereShape*>(shape)->getRadius();
      } else {
        r = static_cast<btCapsuleShape*>(shape)->getRadius();
        hh = static_cast<btCapsuleShape*>(shape)->getHalfHeight();
      }
      // Nearest point on the inner segment; a sphere's hh of 0 pins it to the centre. With r 0.5
      // and hh 0.5, p (0, 3, 0) gives axis point (0, 0.5, 0) and the answer (0, 1, 0).
      btVector3 axis(0, std::clamp(p.y(), -hh, hh), 0);
      btVector3 d = p - axis;
      if (d.length() > r) q = axis + d.normalized() * r;
      break;
    }
    default: {  // mesh: nearest point over its triangles
      // Hulls come here too. The result lies on a triangle even for a point inside the mesh, and
      // it is already in world space, so it skips the pose applied at the end.
      std::vector<Vec3> v;
      std::vector<unsigned> idx;
      AppendTriangles(v, idx);
      btVector3 w = bt::ToBt(worldPoint), best = w;
      btScalar bestD = SIMD_INFINITY;
      for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        btVector3 c =
            ClosestOnTriangle(w, bt::ToBt(v[idx[i]]), bt::ToBt(v[idx[i + 1]]), bt::ToBt(v[idx[i + 2]]));
        if (btScalar d = c.distance2(w); d < bestD) {
          bestD = d;
          best = c;
        }
      }
      return bt::ToVec(best);
    }
  }
  return bt::ToVec(pose(q));
}

// Appends in world space without clearing the lists, and offsets new indices by the vertices
// already there, so several colliders can share one pair of lists.
void Collider::Impl::AppendTriangles(std::vector<Vec3>& v, std::vector<unsigned>& idx) {
  btCollisionShape* shape = EnsureShape();
  if (!shape) return;
  btTransform pose = WorldPose();
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 h = static_cast<btBoxShape*>(shape)->getHalfExtentsWithMargin();
      // Each face as two triangles wound counter-clockwise seen from outside.
      for (int axis = 0; axis < 3; ++axis)
        for (int sign : {1, -1}) {
          btVector3 n(0, 0, 0), u(0, 0, 0), w(0, 0, 0);
          n[axis] = sign * h[axis];
          int ua = (axis + 1) % 3, wa = (axis + 2) % 3;
          // Y cross Z points along +X, so the opposite face needs the two axes swapped to keep its
          // winding outward.
          if (sign < 0) std::swap(ua, wa);
          u[ua] = h[ua];
          w[wa] = h[wa];
          auto base = static_cast<unsigned>(v.size());
          for (btVector3 corner : {n - u - w, n + u - w, n + u + w, n - u + w})
            v.push_back(bt::ToVec(pose(corner)));
          idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE:
      AppendCapsule(v, idx, static_cast<btSphereShape*>(shape)->getRadius(), 0, pose);
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      auto* c = static_cast<btCapsuleShape*>(shape);
      AppendCapsule(v, idx, c->getRadius(), c->getHalfHeight(), pose);
      break;
    }
    default: {
      // Only a MeshCollider gets any other shape type from EnsureShape, which is what makes this
      // cast valid. A convex one also gives its original triangles, not those of the shrunken
      // hull.
      auto& mesh = static_cast<MeshCollider&>(self);
      auto base = static_cast<unsigned>(v.size());
      // The pose has no scale, so it is applied here, as it was when the shape was built. Being
      // absolute, it cannot mirror the mesh and turn the winding round.
      for (Vec3 p : mesh.vertices()) v.push_back(bt::ToVec(pose(bt::ToBt(p * shapeScale_))));
      for (unsigned i : mesh.indices()) idx.push_back(base + i);
    }
  }
}

}  // namespace wr
