/*
 * Plans on a small graph by projecting both ends onto their nearest edges and joining them through
 * graph points. SetGraph must fill the points, edges and adjacency together, as the search reads
 * all three by index. FindPath snaps each end with Nearest and runs Route when the two lie on
 * different edges. Planning stays in local space; ToLocal and ToWorld convert through the
 * component's Transform.
 */
#include "platform/nav/NavLocalGraph.h"

#include <algorithm>
#include <limits>

#include "platform/core/Transform.h"

namespace wr {
namespace {
Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // A lone point's edge has no length, and dividing by it would give NaN.
  if (len2 < 1e-12f) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
}
}  // namespace

NavLocalGraph::NavLocalGraph(std::vector<Vec3> points, std::vector<Edge> edges) {
  SetGraph(std::move(points), std::move(edges));
}

// Edge indices must lie within points; they are used here unchecked.
void NavLocalGraph::SetGraph(std::vector<Vec3> points, std::vector<Edge> edges) {
  points_ = std::move(points);
  edges_ = std::move(edges);
  adjacency_.assign(points_.size(), {});
  std::vector<bool> linked(points_.size(), false);
  for (auto [a, b] : edges_) {
    float d = Distance(points_[a], points_[b]);
    adjacency_[a].push_back({b, d});
    adjacency_[b].push_back({a, d});
    linked[a] = linked[b] = true;
  }
  // A lone point is an edge of no length, so it can still be a start or a goal.
  for (std::size_t i = 0; i < points_.size(); ++i)
    if (!linked[i]) edges_.push_back({static_cast<int>(i), static_cast<int>(i)});
}

NavLocalGraph::Anchor NavLocalGraph::Nearest(Vec3 p) const {
  // With no edges the result is edge -1 and p itself, so ClosestPoint returns its input.
  Anchor best{-1, p};
  float bestD = std::numeric_limits<float>::max();
  for (std::size_t e = 0; e < edges_.size(); ++e) {
    Vec3 c = ClosestOnSegment(p, points_[edges_[e].first], points_[edges_[e].second]);
    float d = Distance(c, p);
    if (d < bestD) bestD = d, best = {static_cast<int>(e), c};
  }
  return best;
}

Vec3 NavLocalGraph::ClosestPoint(Vec3 p) const { return Nearest(p).point; }

bool NavLocalGraph::Route(const Anchor& start, const Anchor& goal, std::vector<int>& route) const {
  const std::size_t n = points_.size();
  std::vector<float> cost(n, std::numeric_limits<float>::max());
  std::vector<int> from(n, -1);
  std::vector<bool> done(n, false);
  // The start lies between two points, so both ends are seeded with their distance from it.
  for (int end : {edges_[start.edge].first, edges_[start.edge].second})
    cost[end] = std::min(cost[end], Distance(start.point, points_[end]));
  // Graphs on a platform are a handful of points, so the plain quadratic search is enough.
  for (std::size_t round = 0; round < n; ++round) {
    int u = -1;
    for (std::size_t i = 0; i < n; ++i)
      if (!done[i] && cost[i] < std::numeric_limits<float>::max() && (u < 0 || cost[i] < cost[u]))
        u = static_cast<int>(i);
    // The points left over cannot be reached from the start edge.
    if (u < 0) break;
    done[u] = true;
    for (auto [v, d] : adjacency_[u])
      if (cost[u] + d < cost[v]) cost[v] = cost[u] + d, from[v] = u;
  }
  // Either end may lead to the goal: costs 4 and 6 with 3 and 0.5 still to go total 7 and 6.5, so
  // the second end wins.
  int best = -1;
  float bestCost = std::numeric_limits<float>::max();
  for (int end : {edges_[goal.edge].first, edges_[goal.edge].second}) {
    float c = cost[end] + Distance(points_[end], goal.point);
    if (cost[end] < std::numeric_limits<float>::max() && c < bestCost) bestCost = c, best = end;
  }
  if (best < 0) return false;
  route.clear();
  for (int v = best; v >= 0; v = from[v]) route.push_back(v);
  std::reverse(route.begin(), route.end());
  return true;
}

bool NavLocalGraph::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
  corners.clear();
  if (edges_.empty()) return false;
  Anchor start = Nearest(from), goal = Nearest(to);
  corners.push_back(start.point);
  // On a shared edge the way is the straight piece between both anchors; going through an end
  // would be a detour.
  if (start.edge != goal.edge) {
    std::vector<int> route;
    if (!Route(start, goal, route)) {
      corners.clear();
      return false;
    }
    for (int v : route) corners.push_back(points_[v]);
  }
  corners.push_back(goal.point);
  return true;
}

Vec3 NavLocalGraph::ToLocal(Vec3 world) const { return transform().InverseTransformPoint(world); }
Vec3 NavLocalGraph::ToWorld(Vec3 local) const { return transform().TransformPoint(local); }

}  // namespace wr
