#pragma once
// Detour side of NavMesh, shared by the planners of this folder only.
#include <map>
#include <memory>
#include <vector>

#include "DetourNavMesh.h"
#include "DetourNavMeshQuery.h"
#include "DetourTileCache.h"
#include "DetourTileCacheBuilder.h"
#include "platform/nav/NavMesh.h"

namespace wr {

inline constexpr unsigned short kWalkFlag = 1;

// Layers are small and built once per scene, so they are stored as they are.
struct PassThroughCompressor : dtTileCacheCompressor {
  int maxCompressedSize(int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                    int maxCompressedSize, int* compressedSize) override;
  dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                      int maxBufferSize, int* bufferSize) override;
};

// Gives every walkable polygon the walk flag the query filter asks for.
struct WalkFlagProcess : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

struct NavMeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
  void operator()(dtTileCache* c) const { dtFreeTileCache(c); }
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

struct NavMesh::Impl {
  NavBuildSettings settings;
  PassThroughCompressor compressor;
  dtTileCacheAlloc alloc;
  WalkFlagProcess process;
  std::unique_ptr<dtTileCache, NavMeshDeleter> cache;
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query;
  dtQueryFilter filter;
  unsigned version = 0;

  struct Cut {
    Vec3 center, halfExtents;
    float yawDegrees;
    std::vector<dtObstacleRef> pieces;
  };
  std::map<int, Cut> cuts;
  int nextCut = 1;

  Impl();
  bool built() const { return mesh != nullptr; }
  // Nearest polygon within the box of half size `extents`; 0 when none.
  dtPolyRef Nearest(Vec3 p, Vec3 extents, Vec3* onMesh) const;
  // Polygon corridor and corners from `from` to `to`; both ends are found within `extents`.
  NavPathStatus Plan(Vec3 from, Vec3 to, Vec3 extents, std::vector<dtPolyRef>& polys,
                     std::vector<Vec3>& corners) const;
  bool CorridorValid(const std::vector<dtPolyRef>& polys) const;
  void ApplyCut(Cut& cut);
  void LiftCut(Cut& cut);
  // Runs the tile cache until every queued obstacle change is in the mesh.
  void Flush();
};

}  // namespace wr
