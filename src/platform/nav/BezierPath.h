#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/nav/BezierCurve.h"

namespace wr {

// A curve placed in the scene for riders and moving pieces to follow by distance. Points
// are in the object's local space (the curve moves with its Transform) or in world space.
// Distances are measured along the curve in its own units.
class BezierPath : public Component {
 public:
  enum class Space { Local, World };
  BezierPath() = default;
  explicit BezierPath(BezierCurve curve, Space space = Space::Local)
      : space(space), curve_(std::move(curve)) {}

  Space space = Space::Local;

  // Both notify the change listeners.
  void SetCurve(BezierCurve curve);
  const BezierCurve& curve() const { return curve_; }
  float length() const { return curve_.length(); }

  // World-space answers.
  Vec3 PointAtDistance(float distance, EndOfPath rule = EndOfPath::Loop) const;
  Quat RotationAtDistance(float distance, EndOfPath rule = EndOfPath::Loop) const;
  float ClosestDistance(Vec3 worldPoint) const;

  // Called after the points change (riders find their place on the new curve).
  int AddChangedListener(std::function<void()> fn);
  void RemoveChangedListener(int id);

 private:
  BezierCurve curve_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 1;
};

}  // namespace wr
