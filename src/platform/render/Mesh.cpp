/*
 * Takes ownership of the geometry and derives its bounds and rounding radius once, at
 * construction; an empty mesh keeps zeros for all three.
 */
#include "platform/render/Mesh.h"

#include <utility>

namespace wr {

Mesh::Mesh(std::string key, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
           std::shared_ptr<const Mesh> coarser, float roundingRadius)
    : key_(std::move(key)),
      vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      coarser_(std::move(coarser)) {
  if (vertices_.empty()) return;
  min_ = max_ = vertices_.front().position;
  for (const MeshVertex& v : vertices_) {
    min_ = glm::min(min_, v.position);
    max_ = glm::max(max_, v.position);
  }
  // Without a positive radius, half the bounds' diagonal is used: about 0.866 for a unit cube.
  roundingRadius_ = roundingRadius > 0 ? roundingRadius : glm::length(max_ - min_) / 2;
}

}  // namespace wr
