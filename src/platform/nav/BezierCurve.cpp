/*
 * Turns a distance along a chain of cubic beziers into a point, a direction or a rotation. The
 * constructor samples every segment into a table of running distances. A query then applies the
 * end rule, looks up the table for a parameter u, splits u into a segment and t, and evaluates the
 * exact curve there. The table is built only in the constructor, and a chain too short for one
 * segment leaves it empty, which the queries check for.
 */
#include "platform/nav/BezierCurve.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {
constexpr int kSamplesPerSegment = 64;
}  // namespace

BezierCurve::BezierCurve(std::vector<Vec3> points, bool closed)
    : points_(std::move(points)), closed_(closed) {
  const int n = static_cast<int>(points_.size());
  // Seven open points make (7 - 1) / 3 = 2 segments, and six closed points make 6 / 3 = 2.
  segments_ = closed_ ? n / 3 : (n - 1) / 3;
  if (n < (closed_ ? 3 : 4)) segments_ = 0;
  BuildTable();
}

BezierCurve BezierCurve::ThroughPoints(const std::vector<Vec3>& anchors, bool closed) {
  const int n = static_cast<int>(anchors.size());
  if (n < 2) return BezierCurve(anchors, false);
  auto at = [&](int i) {
    // The second modulo handles negative indices: with n = 4, -1 becomes 3.
    if (closed) return anchors[((i % n) + n) % n];
    return anchors[std::clamp(i, 0, n - 1)];
  };
  std::vector<Vec3> pts;
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    pts.push_back(at(i));
    // The tangent at an anchor is half the step between its neighbours, and a bezier handle lies a
    // third of the tangent away, hence the 6. For open anchors at x = 0, 6, 12 the first segment's
    // handles are at 1 and 4.
    pts.push_back(at(i) + (at(i + 1) - at(i - 1)) / 6.f);
    pts.push_back(at(i + 1) - (at(i + 2) - at(i)) / 6.f);
  }
  // A closed chain leaves this out, as its last segment wraps round to the first anchor.
  if (!closed) pts.push_back(at(n - 1));
  return BezierCurve(std::move(pts), closed);
}

const Vec3* BezierCurve::Controls(int segment, Vec3 out[4]) const {
  const int n = static_cast<int>(points_.size());
  // With six closed points, segment 1 reads points 3, 4, 5 and 0.
  for (int k = 0; k < 4; ++k) out[k] = points_[(segment * 3 + k) % n];
  return out;
}

Vec3 BezierCurve::Evaluate(int segment, float t) const {
  Vec3 c[4];
  Controls(segment, c);
  const float s = 1 - t;
  return s * s * s * c[0] + 3 * s * s * t * c[1] + 3 * s * t * t * c[2] + t * t * t * c[3];
}

Vec3 BezierCurve::Derivative(int segment, float t) const {
  Vec3 c[4];
  Controls(segment, c);
  const float s = 1 - t;
  return 3 * s * s * (c[1] - c[0]) + 6 * s * t * (c[2] - c[1]) + 3 * t * t * (c[3] - c[2]);
}

void BezierCurve::BuildTable() {
  table_.clear();
  if (segments_ == 0) return;
  const int total = segments_ * kSamplesPerSegment;
  float distance = 0;
  Vec3 previous = Evaluate(0, 0);
  table_.push_back({0, 0, previous});
  for (int i = 1; i <= total; ++i) {
    float u = static_cast<float>(i) / kSamplesPerSegment;
    float t;
    int seg = Segment(u, t);
    Vec3 p = Evaluate(seg, t);
    // Sums straight chords, so the measured length is very slightly below that of the true curve.
    distance += Distance(previous, p);
    table_.push_back({distance, u, p});
    previous = p;
  }
}

int BezierCurve::Segment(float u, float& t) const {
  // The end of the path has u equal to the segment count; the clamp turns u = 2 of two segments
  // into segment 1 at t = 1.
  int seg = std::clamp(static_cast<int>(std::floor(u)), 0, segments_ - 1);
  t = std::clamp(u - seg, 0.f, 1.f);
  return seg;
}

float BezierCurve::ApplyEnd(float distance, float length, EndOfPath rule) {
  // A path without length would make fmod divide by zero.
  if (length <= 0) return 0;
  switch (rule) {
    case EndOfPath::Stop:
      return std::clamp(distance, 0.f, length);
    case EndOfPath::Loop: {
      float d = std::fmod(distance, length);
      // fmod keeps the sign of the distance: on a length of 10, -3 becomes 7 and 12 becomes 2.
      // Exactly 10 becomes 0, the start.
      return d < 0 ? d + length : d;
    }
    case EndOfPath::Reverse: {
      float d = std::fmod(distance, 2 * length);
      if (d < 0) d += 2 * length;
      // On a length of 10, 12 is on the way back and gives 8, while -3 becomes 17 and then 3.
      return d > length ? 2 * length - d : d;
    }
  }
  return 0;
}

float BezierCurve::ParameterAt(float distance) const {
  auto it = std::lower_bound(table_.begin(), table_.end(), distance,
                             [](const Sample& s, float d) { return s.distance < d; });
  if (it == table_.begin()) return 0;
  if (it == table_.end()) return table_.back().u;
  const Sample& a = *(it - 1);
  const Sample& b = *it;
  float span = b.distance - a.distance;
  // Interpolates between the samples around the distance: 3 between samples at 2 and 4 gives the u
  // halfway between theirs.
  return a.u + (b.u - a.u) * (span > 1e-9f ? (distance - a.distance) / span : 0.f);
}

Vec3 BezierCurve::PointAtDistance(float distance, EndOfPath rule) const {
  if (table_.empty()) return points_.empty() ? vec3::zero : points_.front();
  float t;
  int seg = Segment(ParameterAt(ApplyEnd(distance, length(), rule)), t);
  return Evaluate(seg, t);
}

Vec3 BezierCurve::DirectionAtDistance(float distance, EndOfPath rule) const {
  if (table_.empty()) return vec3::forward;
  float t;
  int seg = Segment(ParameterAt(ApplyEnd(distance, length(), rule)), t);
  Vec3 d = Derivative(seg, t);
  // A handle lying on its anchor leaves no derivative there; the chord nearby still points on.
  if (glm::length(d) < 1e-6f)
    d = Evaluate(seg, std::min(t + 1e-3f, 1.f)) - Evaluate(seg, std::max(t - 1e-3f, 0.f));
  return glm::length(d) < 1e-9f ? vec3::forward : glm::normalize(d);
}

Quat BezierCurve::RotationAtDistance(float distance, EndOfPath rule) const {
  return LookRotation(DirectionAtDistance(distance, rule), vec3::up);
}

float BezierCurve::ClosestDistance(Vec3 p) const {
  float best = 0, bestD2 = 1e30f;
  for (std::size_t i = 1; i < table_.size(); ++i) {
    const Sample& a = table_[i - 1];
    const Sample& b = table_[i];
    Vec3 ab = b.point - a.point;
    float len2 = glm::dot(ab, ab);
    // Projects p onto the chord and holds the result between its ends; a chord of no length uses
    // its start.
    float f = len2 > 1e-12f ? std::clamp(glm::dot(p - a.point, ab) / len2, 0.f, 1.f) : 0.f;
    Vec3 q = a.point + ab * f;
    float d2 = glm::dot(p - q, p - q);
    // The strict comparison keeps the earliest of equally near places. A quarter along a chord
    // from 4 to 6 gives 4.5.
    if (d2 < bestD2) bestD2 = d2, best = a.distance + (b.distance - a.distance) * f;
  }
  return best;
}

}  // namespace wr
