#include "platform/anim/AnimationClip.h"

#include <cmath>
#include <utility>

namespace wr {
namespace {

// Key `j` of a channel where j may step one past either end; looping channels wrap (shifted
// by the clip length), others repeat their end key, which makes the end tangents one-sided.
Keyframe KeyAt(const std::vector<Keyframe>& keys, int j, float length, bool loop) {
  int n = static_cast<int>(keys.size());
  if (j < 0) return loop ? Keyframe{keys[n - 1].time - length, keys[n - 1].value} : keys[0];
  if (j >= n) return loop ? Keyframe{keys[0].time + length, keys[0].value} : keys[n - 1];
  return keys[j];
}

Vec3 Tangent(const std::vector<Keyframe>& keys, int j, float length, bool loop) {
  Keyframe a = KeyAt(keys, j - 1, length, loop);
  Keyframe b = KeyAt(keys, j + 1, length, loop);
  float dt = b.time - a.time;
  return dt > 1e-6f ? (b.value - a.value) / dt : Vec3(0);
}

}  // namespace

Vec3 AnimationClip::Sample(const std::vector<Keyframe>& keys, float time, float length, bool loop) {
  int n = static_cast<int>(keys.size());
  if (n == 1) return keys[0].value;
  if (!loop && time <= keys[0].time) return keys[0].value;
  if (!loop && time >= keys[n - 1].time) return keys[n - 1].value;
  // The segment [j, j+1] holding `time`; j is -1 or n-1 on the wrapped segment of a loop.
  int j = -1;
  while (j + 1 < n && keys[j + 1].time <= time) ++j;
  Keyframe k0 = KeyAt(keys, j, length, loop);
  Keyframe k1 = KeyAt(keys, j + 1, length, loop);
  float h = k1.time - k0.time;
  if (h <= 1e-6f) return k1.value;
  float s = (time - k0.time) / h;
  float s2 = s * s, s3 = s2 * s;
  Vec3 m0 = Tangent(keys, j, length, loop) * h;
  Vec3 m1 = Tangent(keys, j + 1, length, loop) * h;
  return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value +
         (s3 - s2) * m1;
}

void AnimationClip::ForEachEventIn(double from, double to, bool loop,
                                   const std::function<void(const AnimationEvent&)>& fire) const {
  if (to <= from) return;
  for (const AnimationEvent& e : events) {
    if (!loop) {
      if (from <= e.time && e.time < to) fire(e);
      continue;
    }
    // Passes k with from <= k * length + e.time < to.
    double first = std::ceil((from - e.time) / length);
    double end = std::ceil((to - e.time) / length);
    for (double k = first; k < end; ++k) fire(e);
  }
}

std::shared_ptr<const AnimationClip> AnimationClip::Make(std::string name, float length,
                                                         std::vector<BoneTrack> tracks,
                                                         std::vector<AnimationEvent> events) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = length;
  c->tracks = std::move(tracks);
  c->events = std::move(events);
  return c;
}

}  // namespace wr
