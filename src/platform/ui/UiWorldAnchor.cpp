/*
 * Projects a world point to pixels, then converts it to the parent's local space to position the
 * rect. All anchors share one projection.
 */
#include "platform/ui/UiWorldAnchor.h"

#include "platform/ui/RectTransform.h"

namespace wr {
namespace {
UiWorldProjection& Projection() {
  static UiWorldProjection p;
  return p;
}
}  // namespace

void UiWorldAnchor::SetProjection(UiWorldProjection projection) { Projection() = std::move(projection); }
bool UiWorldAnchor::hasProjection() { return static_cast<bool>(Projection()); }

void UiWorldAnchor::Place(const Mat4& parentToScreen) {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  Vec3 world = target ? target->transform().position() + offset : worldPoint;
  Vec2 screen;
  // Testing for a projection first avoids calling an empty std::function, which would throw.
  rt->visible = Projection() && Projection()(world, screen);
  if (!rt->visible) return;
  Vec4 local = glm::inverse(parentToScreen) * Vec4{screen.x, screen.y, 0, 1};
  // Keeps the rect's own z.
  rt->transform().SetLocalPosition({local.x, local.y, rt->transform().localPosition().z});
}

}  // namespace wr
