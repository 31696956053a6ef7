#pragma once
// Vector and rotation types used by every layer. Conventions: +Y is up, +Z is forward,
// +X is right; angles in the game's own fields are degrees.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace wr {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace vec3 {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 right{1, 0, 0};
}  // namespace vec3

inline const Quat kIdentityRotation{1, 0, 0, 0};

// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
// Euler angles in degrees (each in [0, 360)) of a rotation, inverse of Euler().
Vec3 EulerAngles(const Quat& q);
// Rotation that turns +Z to `forward` keeping the up axis as close to `up` as possible.
Quat LookRotation(Vec3 forward, Vec3 up = vec3::up);

float Distance(Vec3 a, Vec3 b);
// Moves `current` toward `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float Lerp(float a, float b, float t);
float Clamp01(float v);
// Signed angle in degrees from `from` to `to` around `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 Horizontal(Vec3 v);

}  // namespace wr
