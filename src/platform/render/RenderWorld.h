#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Environment.h"

namespace wr {

class MeshRenderer;
class ParticleSystem;
class Billboard;

// What the last drawn frame cost.
struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int triangles = 0;
};

// The enabled render components, so they are drawn in order without searching objects.
template <class T>
class RenderList {
 public:
  void Add(T* item) { items_.push_back(item); }
  void Remove(T* item) { std::erase(items_, item); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

// Per-engine render state shared by the components and whichever backend draws them (the GL
// renderer in a window, nothing in headless runs, so game code never asks which).
class RenderWorld : public EngineService {
 public:
  static RenderWorld& Get() { return Engine::Get().Service<RenderWorld>(); }

  Environment environment;
  RenderStats stats;  // filled by the backend after each frame
  RenderList<MeshRenderer> meshRenderers;
  RenderList<ParticleSystem> particleSystems;
  RenderList<Billboard> billboards;
  // False when no screen shows the frame (headless runs): the interface then neither paints
  // its overlay nor routes pointers, which would otherwise be most of a headless frame.
  bool overlayShown = true;
};

}  // namespace wr
