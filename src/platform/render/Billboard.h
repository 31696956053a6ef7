#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Overlay2D.h"

namespace wr {

// A textured quad that always faces the camera (icons and tags above characters).
class Billboard : public Component {
 public:
  std::shared_ptr<const Texture2D> texture;  // null draws a plain coloured quad
  Vec4 uvRect{0, 0, 1, 1};                   // part of the texture: u, v, width, height
  Vec2 size{1, 1};                           // world units
  Vec3 offset{0, 0, 0};                      // world-space offset from the object
  Vec4 color{1, 1, 1, 1};                    // sRGB tint
  bool alwaysOnTop = false;                  // not hidden by the scene in front of it

  Vec3 worldPosition() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wr
