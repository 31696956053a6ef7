/*
 * Places a curve in the scene by converting query points into curve space and results back to
 * world space when the path is local, and tells listeners when the curve is replaced.
 */
#include "platform/nav/BezierPath.h"

#include "platform/core/Transform.h"

namespace wr {

void BezierPath::SetCurve(BezierCurve curve) {
  curve_ = std::move(curve);
  // A listener may unsubscribe itself while being told.
  auto listeners = listeners_;
  // The new curve is already in place, so listeners can measure it.
  for (auto& [id, fn] : listeners) fn();
}

Vec3 BezierPath::PointAtDistance(float distance, EndOfPath rule) const {
  Vec3 p = curve_.PointAtDistance(distance, rule);
  return space == Space::Local ? transform().TransformPoint(p) : p;
}

Quat BezierPath::RotationAtDistance(float distance, EndOfPath rule) const {
  if (space == Space::World) return curve_.RotationAtDistance(distance, rule);
  // Only the direction is turned; the rotation is rebuilt around world up, so a tilted object does
  // not roll its riders.
  Vec3 dir = transform().TransformDirection(curve_.DirectionAtDistance(distance, rule));
  return LookRotation(dir, vec3::up);
}

float BezierPath::ClosestDistance(Vec3 worldPoint) const {
  return curve_.ClosestDistance(space == Space::Local ? transform().InverseTransformPoint(worldPoint)
                                                      : worldPoint);
}

int BezierPath::AddChangedListener(std::function<void()> fn) {
  int id = nextListener_++;
  listeners_.push_back({id, std::move(fn)});
  return id;
}

void BezierPath::RemoveChangedListener(int id) {
  std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

}  // namespace wr
