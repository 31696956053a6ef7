/*
 * Marks the overlay as not drawn, then hooks the Overlay stage to reset the render statistics and
 * empty the overlay's buffers.
 */
#include "platform/render/NullRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/Overlay2D.h"
#include "platform/render/RenderWorld.h"

namespace wr {

void InstallNullRenderer(Engine& engine) {
  Overlay2D::Get().SetDrawn(false);
  engine.AddStageHook(
      EngineStage::Overlay,
      [](float) {
        RenderWorld::Get().stats = {};
        Overlay2D::Get().Clear();
      },
      100);
}

}  // namespace wr
