#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"

namespace wr {

// The offsets a shake passes through: `vibrato × duration` points (at least two), each turned
// roughly opposite the last (spread by the randomness), the last one zero so the shaken value
// ends where it started.
class ShakePath {
 public:
  explicit ShakePath(const ShakeParams& p);
  // Offset at progress t in [0, 1].
  Vec3 At(float t) const;
  const std::vector<Vec3>& points() const { return points_; }

 private:
  std::vector<Vec3> points_;
  bool snapping_;
};

}  // namespace wr
