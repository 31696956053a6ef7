/*
 * Turns a view-projection into six inward-facing planes and tests spheres against them.
 */
#include "platform/render/Frustum.h"

namespace wr {

Frustum::Frustum(const Mat4& m) {
  // Mat4 is indexed column first, so a row is gathered across columns.
  const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
  const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
  const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  const Vec4 raw[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  // Unit normals make plane sums true distances, comparable with a radius.
  for (int i = 0; i < 6; ++i) planes_[i] = raw[i] / glm::length(Vec3(raw[i]));
}

bool Frustum::SeesSphere(Vec3 c, float r) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), c) + p.w < -r) return false;
  // Near a corner, a sphere wholly outside can still get here.
  return true;
}

}  // namespace wr
