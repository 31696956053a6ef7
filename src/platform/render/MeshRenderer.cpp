/*
 * Keeps the render world's mesh list matched to the mesh renderers that are currently enabled.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderWorld.h"

namespace wr {

void MeshRenderer::OnEnable() { RenderWorld::Get().meshRenderers.Add(this); }
void MeshRenderer::OnDisable() { RenderWorld::Get().meshRenderers.Remove(this); }

}  // namespace wr
