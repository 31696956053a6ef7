/*
 * Cuts the ground into square tile columns, voxelises the triangles near each with Recast and
 * stores the resulting layers in a Detour tile cache. Bake sizes the grid, sets up cache and mesh,
 * and fills both. Marking and bucketing the triangles must come before BakeColumn, which reads
 * both results. A column that fails partway adds no layers and stops nothing else; Bake succeeds
 * if at least one layer got in.
 */
#include "platform/nav/NavTileBaker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "DetourCommon.h"
#include "Recast.h"
#include "platform/core/Log.h"

namespace wr {
namespace {
constexpr int kMaxLayersPerColumn = 32;
constexpr int kExpectedLayersPerColumn = 4;

// One overload per Recast type, so each early return in BakeColumn frees what it had allocated.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
  void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); }
  void operator()(rcHeightfieldLayerSet* l) const { rcFreeHeightfieldLayerSet(l); }
};
template <class T>
using RcPtr = std::unique_ptr<T, HeightfieldDeleter>;

static_assert(sizeof(Vec3) == 3 * sizeof(float), "vertices are handed to Recast as a float array");

// Rounds up, so part of a cell counts whole: 0.5 over cells of 0.3 gives 2.
int Cells(float size, float cell) { return static_cast<int>(std::ceil(size / cell)); }
}  // namespace

// Settings, vertices and indices are kept by reference and must outlive the baker.
NavTileBaker::NavTileBaker(const NavBuildSettings& settings, const std::vector<Vec3>& vertices,
                           const std::vector<unsigned>& indices)
    : s_(settings), vertices_(vertices), indices_(indices) {
  // A radius of 0.5 at cells of 0.25 gives 2 + 3 = 5. Erosion at a tile's edge needs the geometry
  // beyond it, or neighbouring tiles would not meet.
  border_ = Cells(s_.agentRadius, s_.cellSize) + 3;
}

void NavTileBaker::BucketTriangles() {
  const float tileWidth = s_.tileSize * s_.cellSize;
  const float pad = border_ * s_.cellSize;
  tileTriangles_.assign(static_cast<std::size_t>(tilesX_) * tilesZ_, {});
  for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
    Vec3 lo = vertices_[indices_[t]], hi = lo;
    for (int k = 1; k < 3; ++k) {
      lo = glm::min(lo, vertices_[indices_[t + k]]);
      hi = glm::max(hi, vertices_[indices_[t + k]]);
    }
    // Columns are picked by bounding box, widened because a column also rasterises its border.
    // With tiles 12 wide and a pad of 1.25, a triangle from 12.5 to 13 lies in column 1 but also
    // goes to column 0, as floor(11.25 / 12) is 0.
    int x0 = std::max(0, static_cast<int>(std::floor((lo.x - pad - bmin_.x) / tileWidth)));
    int x1 = std::min(tilesX_ - 1, static_cast<int>(std::floor((hi.x + pad - bmin_.x) / tileWidth)));
    int z0 = std::max(0, static_cast<int>(std::floor((lo.z - pad - bmin_.z) / tileWidth)));
    int z1 = std::min(tilesZ_ - 1, static_cast<int>(std::floor((hi.z + pad - bmin_.z) / tileWidth)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) tileTriangles_[z * tilesX_ + x].push_back(static_cast<int>(t / 3));
  }
}

void NavTileBaker::MarkWalkable() {
  // Either winding counts: the triangles come from many shape builders.
  const float minUp = std::cos(glm::radians(s_.maxSlope));
  walkable_.assign(indices_.size() / 3, 0);
  for (std::size_t t = 0; t < walkable_.size(); ++t) {
    const Vec3& a = vertices_[indices_[t * 3]];
    Vec3 n = glm::cross(vertices_[indices_[t * 3 + 1]] - a, vertices_[indices_[t * 3 + 2]] - a);
    float len = glm::length(n);
    // At a 45 degree limit minUp is 0.707, so a 60 degree face with 0.5 keeps area 0: still solid,
    // but not walkable. The length test keeps degenerate triangles out of the division.
    if (len > 1e-12f && std::abs(n.y) / len >= minUp) walkable_[t] = RC_WALKABLE_AREA;
  }
}

void NavTileBaker::BakeColumn(dtTileCache& cache, int tx, int tz) {
  const auto& tris = tileTriangles_[tz * tilesX_ + tx];
  if (tris.empty()) return;
  rcContext ctx(false);
  const float cs = s_.cellSize, ch = s_.cellHeight;
  // Height and radius round up and climb rounds down, so the agent is not taken for smaller or
  // nimbler than it is. With cells 0.2 high, height 1.9 gives 10 and climb 0.5 gives 2.
  const int walkHeight = Cells(s_.agentHeight, ch);
  const int walkClimb = static_cast<int>(std::floor(s_.maxClimb / ch));
  const int walkRadius = Cells(s_.agentRadius, cs);
  const int size = s_.tileSize + border_ * 2;
  const float tileWidth = s_.tileSize * cs;
  float lo[3] = {bmin_.x + tx * tileWidth - border_ * cs, bmin_.y, bmin_.z + tz * tileWidth - border_ * cs};
  float hi[3] = {lo[0] + size * cs, bmax_.y, lo[2] + size * cs};

  RcPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, size, size, lo, hi, cs, ch)) return;
  std::vector<int> triIdx;
  triIdx.reserve(tris.size() * 3);
  for (int t : tris)
    for (int k = 0; k < 3; ++k) triIdx.push_back(static_cast<int>(indices_[t * 3 + k]));
  std::vector<unsigned char> areas(tris.size());
  for (std::size_t i = 0; i < tris.size(); ++i) areas[i] = walkable_[tris[i]];
  const float* verts = &vertices_[0].x;
  const int nverts = static_cast<int>(vertices_.size());
  const int ntris = static_cast<int>(tris.size());
  if (!rcRasterizeTriangles(&ctx, verts, nverts, triIdx.data(), areas.data(), ntris, *solid, walkClimb))
    return;
  // The order matters: this filter can make low obstacles walkable, and the next two then take
  // away ledges and places without headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, walkClimb, *solid);
  rcFilterLedgeSpans(&ctx, walkHeight, walkClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, walkHeight, *solid);

  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, walkHeight, walkClimb, *solid, *chf)) return;
  // Shrinks the area by the agent's radius, so a path for its centre keeps the body off walls.
  if (!rcErodeWalkableArea(&ctx, walkRadius, *chf)) return;
  RcPtr<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
  // The border is left out of the layers, so each is s_.tileSize cells wide, which has to fit the
  // header's unsigned char fields.
  if (!rcBuildHeightfieldLayers(&ctx, *chf, border_, walkHeight, *layers)) return;

  for (int i = 0; i < std::min(layers->nlayers, kMaxLayersPerColumn); ++i) {
    const rcHeightfieldLayer& layer = layers->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = i;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (dtStatusFailed(dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights, layer.areas,
                                             layer.cons, &data, &dataSize)))
      continue;
    // With this flag the cache owns the data once added; if adding fails, it is still ours to
    // free.
    if (dtStatusFailed(cache.addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
      dtFree(data);
      Log::Warning("navmesh: too many layers, a tile was left out");
      continue;
    }
    ++layerCount_;
  }
}

bool NavTileBaker::Bake(NavMesh::Impl& impl) {
  if (indices_.size() < 3) return false;
  bmin_ = bmax_ = vertices_[indices_[0]];
  for (unsigned i : indices_) {
    bmin_ = glm::min(bmin_, vertices_[i]);
    bmax_ = glm::max(bmax_, vertices_[i]);
  }
  bmin_ -= Vec3(s_.cellSize, s_.cellHeight, s_.cellSize);
  bmax_ += Vec3(s_.cellSize, s_.agentHeight, s_.cellSize);
  const float tileWidth = s_.tileSize * s_.cellSize;
  tilesX_ = std::max(1, Cells(bmax_.x - bmin_.x, tileWidth));
  tilesZ_ = std::max(1, Cells(bmax_.z - bmin_.z, tileWidth));

  // Tile and polygon indices share 22 bits of a polygon reference, so more tiles mean fewer
  // polygons in each. A 10 by 10 grid expects 400 layers, rounded up to 512: 9 bits, leaving 13
  // for 8192 polygons. The cap of 14 bits leaves 256.
  const int tileBits =
      std::min(static_cast<int>(dtIlog2(dtNextPow2(tilesX_ * tilesZ_ * kExpectedLayersPerColumn))), 14);
  const int maxTiles = 1 << tileBits;

  dtTileCacheParams tcp{};
  dtVcopy(tcp.orig, &bmin_.x);
  tcp.cs = s_.cellSize;
  tcp.ch = s_.cellHeight;
  tcp.width = tcp.height = s_.tileSize;
  tcp.walkableHeight = s_.agentHeight;
  tcp.walkableRadius = s_.agentRadius;
  tcp.walkableClimb = s_.maxClimb;
  tcp.maxSimplificationError = 1.3f;
  tcp.maxTiles = maxTiles;
  tcp.maxObstacles = 4096;
  // The cache keeps pointers to the allocator, compressor and process in impl, so impl must stay
  // in place while the cache lives.
  impl.cache.reset(dtAllocTileCache());
  if (dtStatusFailed(impl.cache->init(&tcp, &impl.alloc, &impl.compressor, &impl.process))) return false;

  // Origin, tile width and tile limit match the cache's, so tile (x, z) is the same square in
  // both.
  dtNavMeshParams np{};
  dtVcopy(np.orig, &bmin_.x);
  np.tileWidth = np.tileHeight = tileWidth;
  np.maxTiles = maxTiles;
  np.maxPolys = 1 << (22 - tileBits);
  impl.mesh.reset(dtAllocNavMesh());
  if (dtStatusFailed(impl.mesh->init(&np))) return false;

  MarkWalkable();
  BucketTriangles();
  for (int z = 0; z < tilesZ_; ++z)
    for (int x = 0; x < tilesX_; ++x) BakeColumn(*impl.cache, x, z);
  for (int z = 0; z < tilesZ_; ++z)
    for (int x = 0; x < tilesX_; ++x) impl.cache->buildNavMeshTilesAt(x, z, impl.mesh.get());
  return layerCount_ > 0;
}

}  // namespace wr
