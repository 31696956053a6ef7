#pragma once
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

// Walkable lines on a moving platform: points and edges in the platform's local space, so
// a path planned on it stays valid however the platform moves. Agents attached to it plan
// here instead of on the scene's navmesh (NavAgent::AttachToGraph).
class NavLocalGraph : public Component {
 public:
  using Edge = std::pair<int, int>;
  NavLocalGraph() = default;
  NavLocalGraph(std::vector<Vec3> points, std::vector<Edge> edges);

  void SetGraph(std::vector<Vec3> points, std::vector<Edge> edges);
  const std::vector<Vec3>& points() const { return points_; }
  const std::vector<Edge>& edges() const { return edges_; }

  // Shortest way along the edges, in local space: from the nearest point on the graph to
  // `from`, to the nearest point on the graph to `to`. False when they are not connected.
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
  // Nearest point on an edge (or a lone point), local space.
  Vec3 ClosestPoint(Vec3 p) const;

  Vec3 ToLocal(Vec3 world) const;
  Vec3 ToWorld(Vec3 local) const;

 private:
  struct Anchor {
    int edge;
    Vec3 point;
  };
  Anchor Nearest(Vec3 p) const;
  // Dijkstra over the points from the ends of the start edge; fills the point sequence.
  bool Route(const Anchor& start, const Anchor& goal, std::vector<int>& route) const;

  std::vector<Vec3> points_;
  std::vector<Edge> edges_;
  std::vector<std::vector<std::pair<int, float>>> adjacency_;
};

}  // namespace wr
