#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace wr {

// Procedural meshes, built once per set of parameters and shared by every user: objects that
// use the same mesh are drawn together in one instanced call, so prefer the unit shapes with a
// transform scale over many sizes of the same shape. All shapes are centred on the origin.
class MeshLibrary {
 public:
  static std::shared_ptr<const Mesh> Box();  // 1 x 1 x 1
  // Box of `size` with edges rounded by `radius` (kept to at most half the smallest side);
  // sized by parameters rather than scale so the rounding stays round.
  static std::shared_ptr<const Mesh> RoundedBox(Vec3 size, float radius);
  static std::shared_ptr<const Mesh> Sphere();  // diameter 1
  // Upright (Y) capsule; `height` includes both caps, like CapsuleCollider.
  static std::shared_ptr<const Mesh> Capsule(float radius, float height);
  static std::shared_ptr<const Mesh> Cylinder();  // diameter 1, height 1, along Y
  static std::shared_ptr<const Mesh> Cone();      // base diameter 1 at y = -0.5, tip at y = 0.5
  // Six-sided prism, height 1 along Y, corners at radius 0.5 (two of them on the X axis).
  static std::shared_ptr<const Mesh> HexPrism();
  // Ring lying in the XZ plane (hole along Y).
  static std::shared_ptr<const Mesh> Torus(float majorRadius, float minorRadius);
  static std::shared_ptr<const Mesh> Plane();  // 1 x 1 in XZ, facing +Y
};

}  // namespace wr
