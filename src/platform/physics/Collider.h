#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class Rigidbody;

// Shape attached to an object. Without a Rigidbody on it or an ancestor it is static; with
// one it is part of that body. A trigger reports enter/stay/exit instead of colliding.
// Contact and trigger notices go to the components of this object and of the body's object.
class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool on);  // may switch at run time (solid tiles become triggers and back)
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 c);
  Rigidbody* attachedRigidbody() const;
  // World-space axis-aligned bounds.
  void GetBounds(Vec3& min, Vec3& max) const;
  Vec3 ClosestPoint(Vec3 worldPoint) const;
  // Read when the collider enters the world (enabled, resized, switched); a body takes the
  // lowest friction and the highest bounciness of its colliders.
  float friction = 0.6f;
  float bounciness = 0.f;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

  ~Collider() override;

 protected:
  Collider();
  void OnEnable() override;
  void OnDisable() override;
  void ShapeChanged();  // rebuilds the physics shape after a size change

 private:
  friend struct Impl;
  bool isTrigger_ = false;
  Vec3 center_{0, 0, 0};
  std::unique_ptr<Impl> impl_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = {1, 1, 1}) : size_(size) {}
  Vec3 size() const { return size_; }
  void SetSize(Vec3 s) {
    size_ = s;
    ShapeChanged();
  }

 private:
  Vec3 size_;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}
  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
  }

 private:
  float radius_;
};

// Upright (Y axis) capsule; `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider(float radius = 0.5f, float height = 2.f) : radius_(radius), height_(height) {}
  float radius() const { return radius_; }
  float height() const { return height_; }
  void SetSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
    ShapeChanged();
  }

 private:
  float radius_, height_;
};

// Static triangle mesh in the object's local space. A `convex` mesh (a prism, a rock)
// collides as the hull of its vertices: one shape test per touching body instead of one per
// triangle. Its triangles still draw the navmesh.
class MeshCollider : public Collider {
 public:
  MeshCollider(std::vector<Vec3> vertices, std::vector<unsigned> indices, bool convex = false)
      : vertices_(std::move(vertices)), indices_(std::move(indices)), convex_(convex) {}
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<unsigned>& indices() const { return indices_; }
  bool convex() const { return convex_; }

 private:
  std::vector<Vec3> vertices_;
  std::vector<unsigned> indices_;
  bool convex_;
};

}  // namespace wr
