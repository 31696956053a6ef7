#include "platform/nav/NavDebugDraw.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshImpl.h"
#include "platform/render/DebugLines.h"

namespace wr {
namespace {
// Ahead of the renderer's own hook in the same stage.
constexpr int kDrawOrder = -10;

Vec3 TileVertex(const float* v) { return {v[0], v[1], v[2]}; }

// A polygon's corner (indices below the polygon's vertex count) or one of its detail vertices.
Vec3 DetailVertex(const dtMeshTile& tile, const dtPoly& poly, const dtPolyDetail& detail, unsigned char i) {
  if (i < poly.vertCount) return TileVertex(&tile.verts[poly.verts[i] * 3]);
  return TileVertex(&tile.detailVerts[(detail.vertBase + i - poly.vertCount) * 3]);
}

void AddFill(const dtMeshTile& tile, int polyIndex, DebugLines& out) {
  const dtPoly& poly = tile.polys[polyIndex];
  const dtPolyDetail& detail = tile.detailMeshes[polyIndex];
  for (int t = 0; t < detail.triCount; ++t) {
    const unsigned char* tri = &tile.detailTris[(detail.triBase + t) * 4];
    out.AddTriangle(DetailVertex(tile, poly, detail, tri[0]), DetailVertex(tile, poly, detail, tri[1]),
                    DetailVertex(tile, poly, detail, tri[2]), NavDebugDraw::kFillColor);
  }
}

// Tile-border edges link to the next tile's polygons only where that tile has some.
bool HasLink(const dtMeshTile& tile, const dtPoly& poly, int edge) {
  for (unsigned l = poly.firstLink; l != DT_NULL_LINK; l = tile.links[l].next)
    if (tile.links[l].edge == edge) return true;
  return false;
}

// Edges shared inside a tile are drawn once, by the lower-numbered polygon; edges across
// tiles by both, as their polygons need not meet corner to corner.
void AddEdges(const dtMeshTile& tile, int polyIndex, DebugLines& out) {
  const dtPoly& poly = tile.polys[polyIndex];
  for (int e = 0; e < poly.vertCount; ++e) {
    const unsigned short nei = poly.neis[e];
    const bool acrossTiles = (nei & DT_EXT_LINK) != 0;
    if (nei != 0 && !acrossTiles && nei - 1 < polyIndex) continue;
    const bool open = acrossTiles ? HasLink(tile, poly, e) : nei != 0;
    const Vec3 a = TileVertex(&tile.verts[poly.verts[e] * 3]);
    const Vec3 b = TileVertex(&tile.verts[poly.verts[(e + 1) % poly.vertCount] * 3]);
    out.AddLine(a, b, open ? NavDebugDraw::kEdgeColor : NavDebugDraw::kBorderColor);
  }
}

}  // namespace

NavDebugDraw::NavDebugDraw() {
  hook_ = Engine::Get().AddStageHook(
      EngineStage::Render, [this](float) { Draw(); }, kDrawOrder);
}

NavDebugDraw::~NavDebugDraw() { Engine::Get().RemoveStageHook(hook_); }

void NavDebugDraw::AddMesh(const NavMesh& navMesh, DebugLines& out) {
  if (!navMesh.isBuilt()) return;
  const dtNavMesh& mesh = *navMesh.impl().mesh;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (!tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      if (tile->polys[p].getType() != DT_POLYTYPE_GROUND) continue;
      AddFill(*tile, p, out);
      AddEdges(*tile, p, out);
    }
  }
}

void NavDebugDraw::AddPath(const NavAgent& agent, DebugLines& out) {
  Vec3 from = agent.transform().position();
  for (const Vec3& corner : agent.pathCorners()) {
    out.AddLine(from, corner, kPathColor);
    from = corner;
  }
}

void NavDebugDraw::Draw() {
  if (Input::GetKeyDown(kToggleKey)) enabled_ = !enabled_;
  if (!enabled_) return;
  Engine& engine = Engine::Get();
  DebugLines& out = DebugLines::Get();
  if (engine.HasService<NavMesh>()) AddMesh(NavMesh::Get(), out);
  for (GameObject* root : engine.roots())
    for (const NavAgent* agent : root->GetComponentsInChildren<NavAgent>())
      if (agent->enabled()) AddPath(*agent, out);
}

}  // namespace wr
