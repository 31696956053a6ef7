#pragma once
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace wr {

// One corner of a debug line or triangle, laid out as the GL renderer uploads it.
struct DebugVertex {
  Vec3 position;
  Vec4 rgba;
};

// World-space lines and translucent triangles that engine code adds for one frame (navmesh,
// paths, probes). The window's renderer draws them over the scene; headless nothing reads
// them. The lists are emptied at the start of every frame, so what is added before the render
// stage is shown exactly once and stays readable until the next frame begins.
class DebugLines : public EngineService {
 public:
  DebugLines();
  ~DebugLines() override;
  static DebugLines& Get() { return Engine::Get().Service<DebugLines>(); }

  void AddLine(Vec3 a, Vec3 b, Vec4 rgba);
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec4 rgba);
  void Clear();

  // Two vertices per line, three per triangle, in the order they were added.
  const std::vector<DebugVertex>& lineVertices() const { return lines_; }
  const std::vector<DebugVertex>& triangleVertices() const { return triangles_; }

 private:
  std::vector<DebugVertex> lines_;
  std::vector<DebugVertex> triangles_;
  int clearHook_ = 0;
};

}  // namespace wr
