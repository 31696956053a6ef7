/*
 * Pairs an origin with a unit direction, so GetPoint's parameter is a true distance.
 */
#pragma once
#include "platform/core/Math.h"

namespace wr {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace wr
