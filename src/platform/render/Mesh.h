#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace wr {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;  // unit length
  Vec2 uv;
};

// Immutable triangle mesh in its own local space. Meshes are shared (by the mesh library's
// key), and the renderer draws every object using the same mesh in one instanced call. A mesh
// may carry a coarser version of itself, which the renderer draws where the detail would not
// show (far away, in low graphics), and that one a still coarser one; shadows take the coarsest.
class Mesh {
 public:
  Mesh(std::string key, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
       std::shared_ptr<const Mesh> coarser = nullptr, float roundingRadius = 0);

  const std::string& key() const { return key_; }
  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  Vec3 boundsMin() const { return min_; }
  Vec3 boundsMax() const { return max_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  // Null when this is already the simplest version.
  const std::shared_ptr<const Mesh>& coarser() const { return coarser_; }
  // Radius of the rounding the coarse version simplifies (a rounded box's edges; by default
  // the whole shape's bounds): how large it looks on screen decides which version is drawn.
  float roundingRadius() const { return roundingRadius_; }

 private:
  std::string key_;
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::shared_ptr<const Mesh> coarser_;
  Vec3 min_{0, 0, 0};
  Vec3 max_{0, 0, 0};
  float roundingRadius_ = 0;
};

}  // namespace wr
