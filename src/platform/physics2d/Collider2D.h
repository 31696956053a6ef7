#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace wr {

class Physics2DSpace;
class Rigidbody2D;

// A 2D shape on this object. It belongs to the nearest Rigidbody2D on it or above it inside
// its space, or, with none, stands still where its object is (following the object when code
// moves it). A trigger only reports overlaps. Sizes are in the space's units; the objects'
// scale is not applied.
class Collider2D : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool on);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float friction = 0.4f;
  float bounciness = 0;
  float density = 1;

  Rigidbody2D* attachedRigidbody() const;
  Physics2DSpace* space() const { return space_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A new size or kind: the shape is rebuilt at the next step.
  void ShapeChanged();

 private:
  bool isTrigger_ = false;
  Vec2 offset_{0, 0};
  Ref<Physics2DSpace> space_;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {100, 100}) : size_(size) {}
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
  }

 private:
  Vec2 size_;
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 50) : radius_(radius) {}
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }

 private:
  float radius_;
};

}  // namespace wr
