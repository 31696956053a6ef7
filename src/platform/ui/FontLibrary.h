#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Overlay2D.h"

namespace wr {

// The game's typefaces, from the system font packages. Icons are Font Awesome 4 glyphs
// addressed by code point (e.g. 0xf005 star).
enum class FontFace { ComfortaaBold, ComfortaaRegular, DejaVuSans, Icons };

// A rasterized glyph in an atlas. Box and advance are in pixels of the atlas' size bucket;
// box y grows downwards from the baseline.
struct GlyphImage {
  const Texture2D* atlas = nullptr;
  Vec2 uvLo{0, 0}, uvHi{0, 0};
  Vec2 boxLo{0, 0}, boxHi{0, 0};
  float bucketPx = 0;
  bool empty = true;
};

struct FontMetrics {
  float ascent = 0, descent = 0, lineGap = 0;  // per unit of font size; descent negative
};

// Loads the fonts once per process and keeps every glyph and icon, of every face and pixel-size
// bucket, in one growing atlas: text stays crisp at any canvas scale, and a screen's shapes,
// labels and icons share one texture, so they draw in a few calls. The atlas' first texel is
// white: plain shapes sample it and join the same draws. Glyphs a face lacks come from
// DejaVu Sans, which covers far more of Unicode than Comfortaa.
class FontLibrary {
 public:
  static FontLibrary& Get();
  ~FontLibrary();

  bool Has(FontFace face, std::uint32_t codepoint);
  // The face that draws the code point: `face` or the fallback.
  FontFace Resolve(FontFace face, std::uint32_t codepoint);
  FontMetrics Metrics(FontFace face);
  // Advance and kerning per unit of font size.
  float Advance(FontFace face, std::uint32_t codepoint);
  float Kerning(FontFace face, std::uint32_t a, std::uint32_t b);
  // The glyph for drawing at about `pixelSize` screen pixels; with outlinePx > 0 the glyph
  // grown by that many pixels (for outlined labels).
  GlyphImage Glyph(FontFace face, std::uint32_t codepoint, float pixelSize, int outlinePx = 0);
  // Bucket chosen for a wanted pixel size.
  static float Bucket(float pixelSize);
  // The one texture of every glyph; texture coordinate (0, 0) is plain white.
  const Texture2D& atlas() const;

 private:
  struct Face;
  struct Atlas;
  FontLibrary();
  Face* Load(FontFace face);
  bool Place(int w, int h, int& x, int& y);

  std::map<FontFace, std::unique_ptr<Face>> faces_;
  std::unique_ptr<Atlas> atlas_;
};

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(const std::string& s);
std::string EncodeUtf8(const std::vector<std::uint32_t>& cps);
// Drops the last code point (backspace).
void PopUtf8(std::string& s);

}  // namespace wr
