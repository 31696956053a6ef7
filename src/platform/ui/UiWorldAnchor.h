#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace wr {

// World point to screen pixels (origin top-left); false when the point is behind the camera.
// The renderer's main camera is plugged in by the app, so the UI needs no render internals.
using UiWorldProjection = std::function<bool(Vec3 world, Vec2& screen)>;

// Keeps a UI rect over a point in the 3D world (name tags, markers): `target`'s position plus
// `offset`, or `worldPoint` without a target. Hidden while the point is behind the camera or no
// projection is plugged in.
class UiWorldAnchor : public Component {
 public:
  Ref<GameObject> target;
  Vec3 offset{0, 0, 0};
  Vec3 worldPoint{0, 0, 0};

  static void SetProjection(UiWorldProjection projection);
  static bool hasProjection();

  // Places the rect for this frame; `parentToScreen` maps the parent's local space to pixels.
  void Place(const Mat4& parentToScreen);
};

}  // namespace wr
