/*
 * Draws a shake's random offsets up front, then samples them by progress. At blends from zero
 * through the stored points, so one path gives the same motion each time it is played.
 */
#include "platform/tween/Shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace wr {
namespace {
// Shakes draw from their own generator so a popup never shifts the game's seeded draws.
std::minstd_rand& ShakeGenerator() {
  // The fixed seed repeats the same draws each run, in the order the paths are built.
  static std::minstd_rand gen(20240611u);
  return gen;
}
float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(ShakeGenerator()); }
}  // namespace

ShakePath::ShakePath(const ShakeParams& p) : snapping_(p.snapping) {
  int n = std::max(2, static_cast<int>(static_cast<float>(p.vibrato) * p.duration));
  float angle = Uniform(0, 360);
  for (int i = 0; i < n - 1; ++i) {
    if (i > 0) angle = angle - 180 + Uniform(-p.randomness, p.randomness);
    // With n = 10 the first point has full strength and the ninth 0.2.
    float magnitude = p.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n) : 1.f;
    float rad = angle * std::numbers::pi_v<float> / 180;
    Vec3 dir{std::cos(rad), std::sin(rad), std::cos(rad)};
    points_.push_back(dir * p.strength * magnitude);
  }
  points_.push_back(vec3::zero);
}

Vec3 ShakePath::At(float t) const {
  float n = static_cast<float>(points_.size());
  float scaled = std::clamp(t, 0.f, 1.f) * n;
  // At t = 1 the index would be one past the end, so it is held at the last point. With 10 points,
  // t = 0.25 lies halfway between points 1 and 2.
  auto seg = std::min(static_cast<std::size_t>(scaled), points_.size() - 1);
  float u = std::min(scaled - static_cast<float>(seg), 1.f);
  Vec3 from = seg == 0 ? vec3::zero : points_[seg - 1];
  Vec3 v = glm::mix(from, points_[seg], u);
  return snapping_ ? glm::round(v) : v;
}

}  // namespace wr
