/*
 * Checks how a material is coloured at single points. PatternMask scales a point and answers 0 or
 * 1, MaterialColorAt turns that answer into the base or the pattern colour, and ColorHex builds
 * the colours that are compared.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"

namespace wr {
namespace {

struct MaskCase {
  Pattern pattern;
  Vec3 point;
  float scale;
  float expected;
};

TEST(Material, PatternMaskPicksTheSecondColourWhereThePatternShows) {
  // Checks go by the parity of the summed cell indices: (1.5, 0.5, 1.5) gives 1 + 0 + 1 = 2, even,
  // so 0. At x = -0.5 the index is -1, odd, so 1; rounding towards zero would give cell 0 and the
  // wrong colour.
  const MaskCase cases[] = {
      {Pattern::None, {0.7f, 0.7f, 0.7f}, 1, 0},
      {Pattern::Stripes, {0, 0.25f, 0}, 1, 0},
      {Pattern::Stripes, {0, 0.75f, 0}, 1, 1},
      {Pattern::Stripes, {9, 0.75f, -3}, 1, 1},   // bands are horizontal
      {Pattern::Stripes, {0, 0.25f, 0}, 3, 1},    // 0.75 after scaling
      {Pattern::Dots, {0.5f, 0.5f, 0.5f}, 1, 1},  // centre of a cell
      {Pattern::Dots, {0, 0, 0}, 1, 0},           // between dots
      {Pattern::Checks, {0.5f, 0.5f, 0.5f}, 1, 0},
      {Pattern::Checks, {1.5f, 0.5f, 0.5f}, 1, 1},
      {Pattern::Checks, {1.5f, 0.5f, 1.5f}, 1, 0},
      {Pattern::Checks, {-0.5f, 0.5f, 0.5f}, 1, 1},  // parity holds across zero
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(PatternMask(c.pattern, c.point, c.scale), c.expected)
        << static_cast<int>(c.pattern) << " at " << c.point.x << "," << c.point.y << "," << c.point.z;
}

TEST(Material, ColorAtBlendsBaseAndPatternColour) {
  auto m = Material::Make(ColorHex(0xFF0000), Pattern::Stripes, ColorHex(0x0000FF), 1);
  EXPECT_EQ(MaterialColorAt(*m, {0, 0.25f, 0}), ColorHex(0xFF0000));
  EXPECT_EQ(MaterialColorAt(*m, {0, 0.75f, 0}), ColorHex(0x0000FF));
}

TEST(Material, ColorHexReadsRedGreenBlue) {
  EXPECT_EQ(ColorHex(0x336699, 0.5f), Vec4(0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 0.5f));
}

}  // namespace
}  // namespace wr
