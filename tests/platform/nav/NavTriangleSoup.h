#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace wr::test {

// Boxes as world triangles, the form physics hands to the navmesh baker.
struct NavTriangleSoup {
  std::vector<Vec3> vertices;
  std::vector<unsigned> indices;

  // Axis-aligned box from its centre and full size.
  NavTriangleSoup& Box(Vec3 center, Vec3 size) {
    const Vec3 h = size * 0.5f;
    const unsigned base = static_cast<unsigned>(vertices.size());
    for (int i = 0; i < 8; ++i)
      vertices.push_back(center + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    const unsigned faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                  {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (auto& f : faces)
      for (unsigned t : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + f[t]);
    return *this;
  }
};

}  // namespace wr::test
