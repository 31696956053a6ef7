#pragma once
#include <memory>

#include "platform/core/Math.h"

namespace wr {

enum class Pattern { None, Stripes, Dots, Checks };

// Surface look of a mesh. Materials are shared objects: every renderer holding the same
// material changes together when a field changes (skins, team colours); a renderer that needs
// its own look gets its own material. Colours are sRGB, alpha below 1 draws see-through.
class Material {
 public:
  Vec4 color{1, 1, 1, 1};
  Pattern pattern = Pattern::None;
  Vec4 patternColor{1, 1, 1, 1};  // colour of the stripes, dots or every other check
  float patternScale = 4;         // pattern repeats per world unit of the object's size
  Vec3 emission{0, 0, 0};         // added light, sRGB; eyes and glowing pickups
  bool unlit = false;             // ignores lights and shadows (markers, sky props)

  static std::shared_ptr<Material> Make(Vec4 color);
  static std::shared_ptr<Material> Make(Vec4 color, Pattern pattern, Vec4 patternColor, float scale);
};

// 1 where the pattern shows its second colour at `point` (object space, scaled by the
// object's size), 0 where it shows the base colour. The shader computes the same function.
float PatternMask(Pattern pattern, Vec3 point, float scale);
// Colour of the material at `point`, as the shader picks it before lighting.
Vec4 MaterialColorAt(const Material& material, Vec3 point);

// Colour from 0xRRGGBB, as artists write them.
Vec4 ColorHex(unsigned rgb, float alpha = 1.f);

}  // namespace wr
