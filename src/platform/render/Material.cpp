/*
 * Builds shared materials and evaluates their patterns on the CPU. MaterialColorAt feeds the 0 or
 * 1 from PatternMask into a mix, so the result is one of the two colours, never a blend.
 */
#include "platform/render/Material.h"

#include <cmath>

namespace wr {

std::shared_ptr<Material> Material::Make(Vec4 color) {
  auto m = std::make_shared<Material>();
  m->color = color;
  return m;
}

std::shared_ptr<Material> Material::Make(Vec4 color, Pattern pattern, Vec4 patternColor, float scale) {
  auto m = Make(color);
  m->pattern = pattern;
  m->patternColor = patternColor;
  m->patternScale = scale;
  return m;
}

float PatternMask(Pattern pattern, Vec3 point, float scale) {
  const Vec3 p = point * scale;
  switch (pattern) {
    case Pattern::None:
      return 0;
    case Pattern::Stripes:
      // Subtracting the floor keeps bands even below zero: y = -0.25 gives 0.75, the second
      // colour.
      return p.y - std::floor(p.y) >= 0.5f ? 1.f : 0.f;  // horizontal bands
    case Pattern::Dots: {
      const Vec3 cell = p - glm::floor(p) - Vec3(0.5f);
      // Each unit cell holds a ball of radius 0.3 around its centre.
      return glm::length(cell) < 0.3f ? 1.f : 0.f;
    }
    case Pattern::Checks: {
      const Vec3 c = glm::floor(p);
      // The absolute value matters because -1 % 2 is -1 in C++, which would miss odd negative
      // cells.
      return static_cast<int>(std::fabs(c.x + c.y + c.z)) % 2 == 1 ? 1.f : 0.f;
    }
  }
  return 0;
}

Vec4 MaterialColorAt(const Material& material, Vec3 point) {
  return glm::mix(material.color, material.patternColor,
                  PatternMask(material.pattern, point, material.patternScale));
}

Vec4 ColorHex(unsigned rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
          static_cast<float>(rgb & 0xff) / 255.f, alpha};
}

}  // namespace wr
