#pragma once
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/nav/NavBuildSettings.h"

namespace wr {

enum class NavPathStatus {
  None,     // no mesh under one of the ends
  Partial,  // the goal cannot be reached; the path ends at the closest reachable point
  Complete,
};

struct NavRaycastHit {
  Vec3 position{0, 0, 0};  // where the ray stopped (the end when nothing blocked it)
  Vec3 normal{0, 0, 0};    // wall normal when blocked
  float distance = 0;
};

// The scene's walkable area: a tiled mesh whose tiles can be rebuilt one by one, so cut-outs
// take effect at once. One per engine; NavMeshSurface bakes it at scene load.
class NavMesh : public EngineService {
 public:
  NavMesh();
  ~NavMesh() override;
  static NavMesh& Get() { return Engine::Get().Service<NavMesh>(); }

  // Bakes the mesh from world triangles (three indices each); false when nothing is walkable.
  bool Build(const NavBuildSettings& settings, const std::vector<Vec3>& vertices,
             const std::vector<unsigned>& indices);
  void Clear();
  bool isBuilt() const;
  const NavBuildSettings& settings() const;
  // Bumped whenever polygons change (build, clear, a cut-out switched); planners compare it.
  unsigned version() const;

  // Corners of the shortest path, `from` first; the goal is moved onto the mesh first.
  NavPathStatus FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
  // Nearest point of the mesh within `maxDistance` of `p`.
  bool SamplePosition(Vec3 p, float maxDistance, Vec3& out) const;
  // Walks a straight line along the mesh; true when an edge of the walkable area blocks it.
  bool Raycast(Vec3 from, Vec3 to, NavRaycastHit& hit) const;
  // Uniform by area over the mesh, drawn from the engine's generator.
  bool RandomPoint(Vec3& out) const;
  // A reachable point on the polygons within about `radius` of `center`.
  bool RandomPointNear(Vec3 center, float radius, Vec3& out) const;

  // Removes a box (world centre, half size, turn about Y in degrees) from planning; the
  // tiles under it are rebuilt before this returns. Cut-outs outlive rebuilds of the mesh.
  int AddCut(Vec3 center, Vec3 halfExtents, float yawDegrees);
  void RemoveCut(int id);

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr
