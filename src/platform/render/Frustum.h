#pragma once
#include "platform/core/Math.h"

namespace wr {

// The six planes of a view-projection (GL clip space), for skipping what a view cannot see.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool SeesSphere(Vec3 center, float radius) const;

 private:
  Vec4 planes_[6];
};

}  // namespace wr
