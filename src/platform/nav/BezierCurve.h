#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace wr {

// What a distance past either end of a path means.
enum class EndOfPath {
  Stop,     // held at the nearer end
  Loop,     // starts again from the beginning
  Reverse,  // comes back along the path, to and fro
};

// A chain of cubic bezier segments measured by arc length. Points are laid out anchor,
// handle, handle, anchor, ... (3n + 1 points); a closed chain adds two handles leading back
// to the first anchor (3n points).
class BezierCurve {
 public:
  BezierCurve() = default;
  explicit BezierCurve(std::vector<Vec3> points, bool closed = false);
  // Smooth chain through the anchors, handles set from the neighbours (Catmull-Rom).
  static BezierCurve ThroughPoints(const std::vector<Vec3>& anchors, bool closed = false);

  const std::vector<Vec3>& points() const { return points_; }
  bool closed() const { return closed_; }
  int segmentCount() const { return segments_; }
  float length() const { return table_.empty() ? 0 : table_.back().distance; }

  // Position and derivative on `segment` at parameter t in [0, 1].
  Vec3 Evaluate(int segment, float t) const;
  Vec3 Derivative(int segment, float t) const;

  // Distance along the path after the end rule: in [0, length].
  static float ApplyEnd(float distance, float length, EndOfPath rule);
  Vec3 PointAtDistance(float distance, EndOfPath rule) const;
  Vec3 DirectionAtDistance(float distance, EndOfPath rule) const;
  // Facing the tangent (+Z forward), +Y kept up.
  Quat RotationAtDistance(float distance, EndOfPath rule) const;
  // Distance along the path of the point of the path nearest to `p`.
  float ClosestDistance(Vec3 p) const;

 private:
  struct Sample {
    float distance;
    float u;  // segment index + parameter
    Vec3 point;
  };
  void BuildTable();
  float ParameterAt(float distance) const;  // u for a distance already in range
  int Segment(float u, float& t) const;
  const Vec3* Controls(int segment, Vec3 out[4]) const;

  std::vector<Vec3> points_;
  bool closed_ = false;
  int segments_ = 0;
  std::vector<Sample> table_;
};

}  // namespace wr
