#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Overlay2D.h"
#include "platform/ui/FontLibrary.h"

namespace wr {
namespace {

// The atlas stores only the rows glyphs have reached; the renderer uploads just those, so each
// glyph, and the clear row its bottom edge filters against, must lie inside them.
TEST(GlyphAtlasRows, EveryGlyphAndTheClearRowBelowItAreStored) {
  FontLibrary& fonts = FontLibrary::Get();
  for (float size : {12.f, 48.f, 192.f}) {
    for (std::uint32_t cp : {U'W', U'g', U'@', U'\u00C5'}) {
      const GlyphImage g = fonts.Glyph(FontFace::ComfortaaBold, cp, size, 2);
      ASSERT_FALSE(g.empty);
      const Texture2D& atlas = *g.atlas;
      const auto x0 = static_cast<std::size_t>(std::lround(g.uvLo.x * static_cast<float>(atlas.width)));
      const auto x1 = static_cast<std::size_t>(std::lround(g.uvHi.x * static_cast<float>(atlas.width)));
      const auto y0 = static_cast<std::size_t>(std::lround(g.uvLo.y * static_cast<float>(atlas.height)));
      const auto bottom = static_cast<std::size_t>(std::lround(g.uvHi.y * static_cast<float>(atlas.height)));
      ASSERT_LE(atlas.storedRows(), static_cast<std::size_t>(atlas.height));
      ASSERT_GT(atlas.storedRows(), bottom) << "glyph " << cp << " at " << size << " px";
      const auto texel = [&](std::size_t x, std::size_t y) { return atlas.alpha[y * atlas.width + x]; };
      int covered = 0;
      for (std::size_t y = y0; y < bottom; ++y)
        for (std::size_t x = x0; x < x1; ++x) covered += texel(x, y) > 0;
      EXPECT_GT(covered, 0) << "glyph " << cp << " at " << size << " px";
      for (std::size_t x = x0; x < x1; ++x) EXPECT_EQ(texel(x, bottom), 0) << "column " << x;
    }
  }
}

}  // namespace
}  // namespace wr
