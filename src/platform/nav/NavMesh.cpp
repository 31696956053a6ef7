/*
 * Bakes, cuts and queries the walkable mesh through Detour and its tile cache. Build creates the
 * tiles, then the query object, then lays the stored cuts again; queries first snap their input to
 * a polygon with Nearest. Cuts are kept by id apart from the mesh, so they can be added before a
 * build and survive Clear, while their obstacle pieces belong to the current cache. Changes raise
 * the version, by which holders of old paths can tell that they must plan again.
 */
#include "platform/nav/NavMesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "DetourCommon.h"
#include "DetourNavMeshBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/nav/NavClock.h"
#include "platform/nav/NavMeshImpl.h"
#include "platform/nav/NavTileBaker.h"

namespace wr {
namespace {
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 4096;
// The tile cache keeps at most 8 touched tiles per obstacle and 64 tiles per update, so a cut
// is laid as pieces no wider than half a tile, queued a few at a time.
constexpr int kPiecesPerFlush = 8;

// Detour takes points as three floats in a row, so this relies on x, y and z being adjacent in
// Vec3.
const float* F(const Vec3& v) { return &v.x; }
float* F(Vec3& v) { return &v.x; }

// Detour expects random values in [0, 1), so 1 itself is kept out.
float EngineRandom() { return std::min(Random::Value(), 0.99999f); }
}  // namespace

// Tile layers are stored as plain copies, so both directions only check that the target buffer is
// large enough.
dtStatus PassThroughCompressor::compress(const unsigned char* buffer, int bufferSize,
                                         unsigned char* compressed, int maxCompressedSize,
                                         int* compressedSize) {
  if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(compressed, buffer, bufferSize);
  *compressedSize = bufferSize;
  return DT_SUCCESS;
}

dtStatus PassThroughCompressor::decompress(const unsigned char* compressed, int compressedSize,
                                           unsigned char* buffer, int maxBufferSize, int* bufferSize) {
  if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(buffer, compressed, compressedSize);
  *bufferSize = compressedSize;
  return DT_SUCCESS;
}

// Runs on each tile's polygons as it is built. The query filter includes only kWalkFlag, so a
// polygon without it would never be found or crossed.
void WalkFlagProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                              unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i) {
    if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = 0;
    polyFlags[i] = kWalkFlag;
  }
}

NavMesh::Impl::Impl() {
  filter.setIncludeFlags(kWalkFlag);
  filter.setExcludeFlags(0);
}

// Extents are half sizes of the search box. Returns 0 when there is no mesh or no polygon in
// reach, and then leaves onMesh untouched.
dtPolyRef NavMesh::Impl::Nearest(Vec3 p, Vec3 extents, Vec3* onMesh) const {
  if (!built()) return 0;
  dtPolyRef ref = 0;
  Vec3 nearest = p;
  query->findNearestPoly(F(p), F(extents), &filter, &ref, F(nearest));
  if (ref && onMesh) *onMesh = nearest;
  return ref;
}

NavPathStatus NavMesh::Impl::Plan(Vec3 from, Vec3 to, Vec3 extents, std::vector<dtPolyRef>& polys,
                                  std::vector<Vec3>& corners) const {
  polys.clear();
  corners.clear();
  Vec3 start, goal;
  dtPolyRef startRef = Nearest(from, extents, &start);
  dtPolyRef goalRef = Nearest(to, extents, &goal);
  if (!startRef || !goalRef) return NavPathStatus::None;
  polys.resize(kMaxPathPolys);
  int count = 0;
  dtStatus st =
      query->findPath(startRef, goalRef, F(start), F(goal), &filter, polys.data(), &count, kMaxPathPolys);
  polys.resize(count);
  if (dtStatusFailed(st) || count == 0) return NavPathStatus::None;
  // A path may also end early because the polygon buffer is full, so the last polygon is compared
  // with the goal's as well.
  const bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys.back() != goalRef;
  // The corners must end inside the last polygon reached, so the goal is pulled onto it.
  if (partial) query->closestPointOnPoly(polys.back(), F(goal), F(goal), nullptr);

  std::vector<float> pts(kMaxCorners * 3);
  int n = 0;
  query->findStraightPath(F(start), F(goal), polys.data(), count, pts.data(), nullptr, nullptr, &n,
                          kMaxCorners);
  for (int i = 0; i < n; ++i) corners.emplace_back(pts[i * 3], pts[i * 3 + 1], pts[i * 3 + 2]);
  return partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

// Rebuilding a tile changes its references, so a corridor through it stops being valid while one
// elsewhere holds. An empty corridor counts as valid on a built mesh.
bool NavMesh::Impl::CorridorValid(const std::vector<dtPolyRef>& polys) const {
  if (!built()) return false;
  return std::all_of(polys.begin(), polys.end(), [this](dtPolyRef r) { return mesh->isValidPolyRef(r); });
}

// Each cache update rebuilds at most one tile, so it is repeated until nothing is pending; the
// guard bounds the loop.
void NavMesh::Impl::Flush() {
  bool upToDate = false;
  for (int guard = 0; !upToDate && guard < 100000; ++guard)
    if (dtStatusFailed(cache->update(0, mesh.get(), &upToDate))) break;
  ++version;
}

void NavMesh::Impl::ApplyCut(Cut& cut) {
  const float tileWidth = settings.tileSize * settings.cellSize;
  const float piece = tileWidth * 0.5f;
  // Agents keep their radius away from a removed area, as they do from any edge.
  const Vec3 half = cut.halfExtents + Vec3(settings.agentRadius, settings.maxClimb, settings.agentRadius);
  // With the default settings a tile is 9.6 wide and a piece at most 4.8. A cut of half width 5
  // grows to 5.5, so 11 / 4.8 rounds up to 3 pieces, centred at -3.67, 0 and 3.67.
  const int nx = std::max(1, static_cast<int>(std::ceil(2 * half.x / piece)));
  const int nz = std::max(1, static_cast<int>(std::ceil(2 * half.z / piece)));
  const Vec3 pieceHalf(half.x / nx, half.y, half.z / nz);
  const Quat yaw = Euler(0, cut.yawDegrees, 0);
  const float yawRadians = glm::radians(cut.yawDegrees);
  int queued = 0;
  for (int iz = 0; iz < nz; ++iz)
    for (int ix = 0; ix < nx; ++ix) {
      Vec3 local(-half.x + (2 * ix + 1) * pieceHalf.x, 0, -half.z + (2 * iz + 1) * pieceHalf.z);
      // Offsets are laid out in the box's own axes, then turned about its centre, so the pieces
      // tile the turned box.
      Vec3 center = cut.center + yaw * local;
      dtObstacleRef ref = 0;
      if (dtStatusFailed(cache->addBoxObstacle(F(center), F(pieceHalf), yawRadians, &ref))) {
        Log::Warning("navmesh: no room for more cut-outs");
        continue;
      }
      cut.pieces.push_back(ref);
      if (++queued % kPiecesPerFlush == 0) Flush();
    }
  // Handles the remainder: of 12 pieces, the last 4 are still queued here.
  Flush();
}

// Takes only the obstacles out of the cache; the cut's record stays until RemoveCut erases it.
void NavMesh::Impl::LiftCut(Cut& cut) {
  int queued = 0;
  for (dtObstacleRef ref : cut.pieces) {
    cache->removeObstacle(ref);
    if (++queued % kPiecesPerFlush == 0) Flush();
  }
  cut.pieces.clear();
  Flush();
}

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const NavBuildSettings& settings, const std::vector<Vec3>& vertices,
                    const std::vector<unsigned>& indices) {
  Clear();
  impl_->settings = settings;
  NavTileBaker baker(impl_->settings, vertices, indices);
  if (!baker.Bake(*impl_)) {
    Clear();
    Log::Warning("navmesh: nothing walkable");
    return false;
  }
  impl_->query.reset(dtAllocNavMeshQuery());
  impl_->query->init(impl_->mesh.get(), kQueryNodes);
  // Clear dropped the pieces of the former cache, so each remembered cut is laid afresh on the new
  // tiles.
  for (auto& [id, cut] : impl_->cuts) impl_->ApplyCut(cut);
  ++impl_->version;
  return true;
}

void NavMesh::Clear() {
  // The query holds a pointer to the mesh, so it goes first.
  impl_->query.reset();
  impl_->mesh.reset();
  impl_->cache.reset();
  // These references mean nothing without their cache, so they are forgotten rather than lifted.
  for (auto& [id, cut] : impl_->cuts) cut.pieces.clear();
  ++impl_->version;
}

bool NavMesh::isBuilt() const { return impl_->built(); }
const NavBuildSettings& NavMesh::settings() const { return impl_->settings; }
unsigned NavMesh::version() const { return impl_->version; }

NavPathStatus NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
  NavClock::Scope timed;
  std::vector<dtPolyRef> polys;
  const float reach = 2 * impl_->settings.agentRadius + 1;
  return impl_->Plan(from, to, Vec3(reach, impl_->settings.agentHeight, reach), polys, corners);
}

bool NavMesh::SamplePosition(Vec3 p, float maxDistance, Vec3& out) const {
  NavClock::Scope timed;
  Vec3 nearest;
  // The search area is a box, whose corners lie beyond maxDistance: with 1, a point off by 0.9 in
  // both x and z is 1.27 away and is refused.
  if (!impl_->Nearest(p, Vec3(maxDistance), &nearest) || Distance(nearest, p) > maxDistance) return false;
  out = nearest;
  return true;
}

bool NavMesh::Raycast(Vec3 from, Vec3 to, NavRaycastHit& hit) const {
  NavClock::Scope timed;
  const float reach = impl_->settings.agentRadius + 1;
  Vec3 start;
  dtPolyRef startRef = impl_->Nearest(from, Vec3(reach, impl_->settings.agentHeight, reach), &start);
  // A start off the mesh counts as blocked at once, with no distance and no normal.
  if (!startRef) {
    hit = {from, {0, 0, 0}, 0};
    return true;
  }
  float t = 0;
  Vec3 normal(0);
  dtPolyRef visited[kMaxPathPolys];
  int n = 0;
  impl_->query->raycast(startRef, F(start), F(to), &impl_->filter, &t, F(normal), visited, &n, kMaxPathPolys);
  // Detour leaves t at a huge value when the end is reached; otherwise it is the fraction
  // travelled, so 0.4 of a 10 unit ray stops at 4.
  const bool blocked = t <= 1.f;
  Vec3 end = blocked ? start + (to - start) * t : to;
  // The ray is traced in the horizontal plane, so the height comes from the last polygon visited.
  if (n > 0) impl_->query->getPolyHeight(visited[n - 1], F(end), &end.y);
  hit = {end, blocked ? normal : Vec3(0), Distance(start, end)};
  return blocked;
}

bool NavMesh::RandomPoint(Vec3& out) const {
  NavClock::Scope timed;
  if (!impl_->built()) return false;
  dtPolyRef ref = 0;
  return dtStatusSucceed(impl_->query->findRandomPoint(&impl_->filter, EngineRandom, &ref, F(out))) && ref;
}

bool NavMesh::RandomPointNear(Vec3 center, float radius, Vec3& out) const {
  NavClock::Scope timed;
  const float reach = impl_->settings.agentRadius + 1;
  Vec3 start;
  dtPolyRef startRef = impl_->Nearest(center, Vec3(reach, impl_->settings.agentHeight, reach), &start);
  // The search spreads from this polygon through its neighbours, so without it there is nothing to
  // pick from.
  if (!startRef) return false;
  dtPolyRef ref = 0;
  return dtStatusSucceed(impl_->query->findRandomPointAroundCircle(startRef, F(start), radius, &impl_->filter,
                                                                   EngineRandom, &ref, F(out))) &&
         ref;
}

int NavMesh::AddCut(Vec3 center, Vec3 halfExtents, float yawDegrees) {
  int id = impl_->nextCut++;
  auto& cut = impl_->cuts[id] = Impl::Cut{center, halfExtents, yawDegrees, {}};
  // Without a mesh the cut is only recorded, and Build lays it later.
  if (impl_->built()) impl_->ApplyCut(cut);
  return id;
}

void NavMesh::RemoveCut(int id) {
  auto it = impl_->cuts.find(id);
  // Unknown or already removed ids are ignored.
  if (it == impl_->cuts.end()) return;
  if (impl_->built()) impl_->LiftCut(it->second);
  impl_->cuts.erase(it);
}

}  // namespace wr
