#pragma once
// Voxelises triangles into tile-cache layers and builds the navmesh tiles from them.
#include <memory>
#include <vector>

#include "platform/nav/NavMeshImpl.h"

namespace wr {

class NavTileBaker {
 public:
  NavTileBaker(const NavBuildSettings& settings, const std::vector<Vec3>& vertices,
               const std::vector<unsigned>& indices);
  // Fills `impl.cache` and `impl.mesh`; false when there is nothing to walk on.
  bool Bake(NavMesh::Impl& impl);

 private:
  void MarkWalkable();
  void BucketTriangles();
  // Rasterises one tile column and adds its layers to the cache.
  void BakeColumn(dtTileCache& cache, int tx, int tz);

  const NavBuildSettings& s_;
  const std::vector<Vec3>& vertices_;
  const std::vector<unsigned>& indices_;
  Vec3 bmin_{0}, bmax_{0};
  int tilesX_ = 0, tilesZ_ = 0;
  int border_ = 0;
  std::vector<unsigned char> walkable_;          // Recast area per triangle
  std::vector<std::vector<int>> tileTriangles_;  // triangle indices touching each column
  int layerCount_ = 0;
};

}  // namespace wr
