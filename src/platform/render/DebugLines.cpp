/*
 * Collects coloured line and triangle corners in two lists, which a hook early in the engine's
 * Input stage empties each frame.
 */
#include "platform/render/DebugLines.h"

namespace wr {
namespace {
// Before everything else in the frame, window input included.
constexpr int kClearOrder = -1000;
}  // namespace

DebugLines::DebugLines() {
  clearHook_ = Engine::Get().AddStageHook(
      EngineStage::Input, [this](float) { Clear(); }, kClearOrder);
}

// The hook's lambda holds this, so it must not outlive the object.
DebugLines::~DebugLines() { Engine::Get().RemoveStageHook(clearHook_); }

void DebugLines::AddLine(Vec3 a, Vec3 b, Vec4 rgba) {
  lines_.push_back({a, rgba});
  lines_.push_back({b, rgba});
}

void DebugLines::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec4 rgba) {
  triangles_.push_back({a, rgba});
  triangles_.push_back({b, rgba});
  triangles_.push_back({c, rgba});
}

void DebugLines::Clear() {
  lines_.clear();
  triangles_.clear();
}

}  // namespace wr
