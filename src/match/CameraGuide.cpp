#include "match/CameraGuide.h"

#include <algorithm>

#include "platform/physics/Physics.h"

namespace wr::cameraguide {
namespace {
constexpr float kCameraSphereRadius = 0.25f;
constexpr float kCameraWallMargin = 0.3f;  // keeps the near plane off the wall's face
constexpr float kCameraNearestToPivot = 0.6f;
constexpr float kGroundProbeLength = 40;
constexpr float kGroundNearby = 1.5f;  // the probe starts half a metre above the feet
constexpr float kFallHoldDepth = 3;    // a jump off a ledge still follows; a fall into the void holds

float NearestSceneryDistance(Vec3 from, Vec3 direction, float length) {
  RaycastHit hit;
  return Physics::SphereCast(from, kCameraSphereRadius, direction, hit, length, QueryBodies::Scenery)
             ? hit.distance
             : length;
}

// The ground is mostly right under the feet: a short probe finds it among the few pieces
// there, and only over a gap does the probe reach all the way down (through every layer).
bool GroundBelow(Vec3 point, float& height) {
  RaycastHit hit;
  for (float length : {kGroundNearby, kGroundProbeLength})
    if (Physics::SphereCast(point, 0.05f, Vec3{0, -1, 0}, hit, length, QueryBodies::Scenery)) {
      height = hit.point.y;
      return true;
    }
  return false;
}
}  // namespace

Vec3 ClearOfScenery(Vec3 pivot, Vec3 wanted) {
  Vec3 line = wanted - pivot;
  float length = glm::length(line);
  if (length < 1e-4f) return wanted;
  Vec3 direction = line / length;
  float clear = NearestSceneryDistance(pivot, direction, length);
  if (clear >= length) return wanted;
  return pivot + direction * std::max(clear - kCameraWallMargin, std::min(kCameraNearestToPivot, length));
}

Vec3 FallHold::Follow(Vec3 player) {
  float height = 0;
  if (GroundBelow(player + Vec3(0, 0.5f, 0), height)) {
    hadGround_ = true;
    holding_ = false;
    groundHeight_ = height;
    return player;
  }
  if (holding_) return held_;
  if (!hadGround_ || player.y > groundHeight_ - kFallHoldDepth) return player;
  holding_ = true;
  held_ = player;
  return held_;
}

Vec3 HitShake::Offset(float dt) {
  if (left_ <= 0) return Vec3{0, 0, 0};
  left_ = std::max(0.f, left_ - dt);
  const float fade = left_ / kSeconds;
  // Alternating jolts on two axes read as a thump rather than a drift.
  const float side = (++frame_ % 2 == 0) ? 1.f : -1.f;
  return Vec3{side, -side * 0.6f, 0} * (kStrength * fade);
}

}  // namespace wr::cameraguide
