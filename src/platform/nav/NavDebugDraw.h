#pragma once
#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace wr {

class DebugLines;
class NavAgent;
class NavMesh;

// Shows the walkable area and where each agent is headed, to see at a glance why a bot walks
// the way it does. Made once by the window build; F3 turns it on and off. While on, it adds
// the navmesh and every active agent's remaining path to DebugLines each frame.
class NavDebugDraw : public EngineService {
 public:
  static inline const Vec4 kFillColor{0.15f, 0.75f, 1.f, 0.22f};
  static inline const Vec4 kEdgeColor{0.1f, 0.45f, 0.7f, 0.5f};   // between two polygons
  static inline const Vec4 kBorderColor{0.f, 0.2f, 0.45f, 0.9f};  // where walking ends
  static inline const Vec4 kPathColor{1.f, 0.2f, 0.85f, 1.f};
  static constexpr const char* kToggleKey = "f3";

  NavDebugDraw();
  ~NavDebugDraw() override;
  static NavDebugDraw& Get() { return Engine::Get().Service<NavDebugDraw>(); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }

  // Every polygon as filled triangles, and its edges: borders of the walkable area darker.
  static void AddMesh(const NavMesh& mesh, DebugLines& out);
  // From the body through the corners still ahead; nothing when the agent has no path.
  static void AddPath(const NavAgent& agent, DebugLines& out);

 private:
  void Draw();

  bool enabled_ = false;
  int hook_ = 0;
};

}  // namespace wr
