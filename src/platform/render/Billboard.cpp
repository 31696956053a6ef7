/*
 * Lists enabled billboards with the RenderWorld and places each by a world-space offset, which the
 * object's rotation and scale do not affect.
 */
#include "platform/render/Billboard.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderWorld.h"

namespace wr {

Vec3 Billboard::worldPosition() const { return transform().position() + offset; }
void Billboard::OnEnable() { RenderWorld::Get().billboards.Add(this); }
void Billboard::OnDisable() { RenderWorld::Get().billboards.Remove(this); }

}  // namespace wr
