#pragma once
// Conversions between the engine's glm types and Bullet's; engine-internal.
#include <btBulletDynamicsCommon.h>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace wr::bt {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// Position and rotation of a transform, without its scale.
inline btTransform RigidPose(const Transform& t) {
  return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

}  // namespace wr::bt
