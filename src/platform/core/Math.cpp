/*
 * Converts between Euler angles in degrees and quaternions, and supplies the small stepping and
 * angle helpers. Euler and EulerAngles depend on the same multiplication order, so changing one
 * means changing the other. Degenerate input gets a fixed answer instead of NaN.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace wr {

Quat Euler(Vec3 d) {
  Vec3 r = glm::radians(d);
  Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }

static float Wrap360(float deg) {
  float w = std::fmod(deg, 360.f);
  if (w < 0) w += 360.f;
  // Rounding can leave a tiny negative angle just under a full turn: -0.0001 becomes about
  // 359.9999 and then 0.
  if (w >= 359.9995f) w = 0;
  return w;
}

Vec3 EulerAngles(const Quat& q) {
  // Inverse of qy * qx * qz through the rotation matrix.
  glm::mat3 m = glm::mat3_cast(q);
  // glm indexes matrices as [column][row], so this is the negated y of the rotated +Z axis, which
  // equals sin(x). The clamp below keeps rounding from pushing asin out of its domain.
  float sx = -m[2][1];
  sx = std::clamp(sx, -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x near 90 or -90 degrees, Y and Z turn about the same axis and cannot be told apart, so
    // y takes the whole turn and z is 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return kIdentityRotation;
  Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // If up is parallel to forward the cross product vanishes; world Z stands in, and X when forward
  // lies along Z too.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
  if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  // The second test keeps a near-zero length out of the division below.
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  float lf = glm::length(from), lt = glm::length(to);
  if (lf < 1e-9f || lt < 1e-9f) return 0;
  float c = std::clamp(glm::dot(from, to) / (lf * lt), -1.f, 1.f);
  float a = glm::degrees(std::acos(c));
  // The cross product gives the side: from +Z to +X around +Y is +90, the reverse is -90.
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

Vec3 Horizontal(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace wr
