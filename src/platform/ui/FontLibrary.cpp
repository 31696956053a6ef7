#include "platform/ui/FontLibrary.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <tuple>

#include "platform/core/Log.h"

namespace wr {

struct FontLibrary::Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float unitScale = 0;  // font units to "one unit of font size"
};

// Shelf packing into a fixed-width page whose height doubles when full. Glyphs keep their
// place in pixels; texture coordinates follow from the page's size when a glyph is handed out.
namespace font_library {
// A glyph's place in the atlas, in pixels (empty glyphs have no size).
struct GlyphSlot {
  int x = 0, y = 0, w = 0, h = 0;
  Vec2 boxLo{0, 0}, boxHi{0, 0};
  float bucketPx = 0;
};

GlyphImage ImageOf(const Texture2D& tex, const GlyphSlot& slot) {
  GlyphImage g;
  g.atlas = &tex;
  g.bucketPx = slot.bucketPx;
  if (slot.w <= 0) return g;
  g.empty = false;
  const Vec2 size{static_cast<float>(tex.width), static_cast<float>(tex.height)};
  g.uvLo = Vec2{static_cast<float>(slot.x), static_cast<float>(slot.y)} / size;
  g.uvHi = Vec2{static_cast<float>(slot.x + slot.w), static_cast<float>(slot.y + slot.h)} / size;
  g.boxLo = slot.boxLo;
  g.boxHi = slot.boxHi;
  return g;
}
}  // namespace font_library

struct FontLibrary::Atlas {
  Texture2D texture;
  std::map<std::tuple<FontFace, int, std::uint32_t, int>, font_library::GlyphSlot> glyphs;
  int shelfX = 1, shelfY = 2, shelfH = 0;  // texel (0, 0) is the white one; row 1 keeps it apart
};

namespace {
constexpr int kAtlasWidth = 2048;
constexpr int kFirstAtlasHeight = 512;
constexpr int kMaxAtlasHeight = 4096;
constexpr std::array<float, 17> kBuckets{8,  12, 16, 20, 24,  28,  32,  40, 48,
                                         56, 64, 80, 96, 112, 128, 160, 192};

std::string PathOf(FontFace face) {
  std::string dir = WR_FONT_DIR;
  switch (face) {
    case FontFace::ComfortaaBold:
      return dir + "/truetype/comfortaa/Comfortaa-Bold.ttf";
    case FontFace::ComfortaaRegular:
      return dir + "/truetype/comfortaa/Comfortaa-Regular.ttf";
    case FontFace::DejaVuSans:
      return dir + "/truetype/dejavu/DejaVuSans.ttf";
    case FontFace::Icons:
      return dir + "/truetype/font-awesome/fontawesome-webfont.ttf";
  }
  return {};
}
}  // namespace

FontLibrary& FontLibrary::Get() {
  static FontLibrary lib;
  return lib;
}

FontLibrary::FontLibrary() : atlas_(std::make_unique<Atlas>()) {
  Texture2D& t = atlas_->texture;
  t.width = kAtlasWidth;
  t.height = kFirstAtlasHeight;
  // Rows are stored as glyphs reach them, into room reserved once: the page never moves (no
  // second copy while it grows), and rows no glyph has reached take no memory.
  t.alpha.reserve(static_cast<std::size_t>(kAtlasWidth) * kMaxAtlasHeight);
  t.alpha.assign(static_cast<std::size_t>(kAtlasWidth) * 2, 0);
  t.alpha[0] = 255;
}

const Texture2D& FontLibrary::atlas() const { return atlas_->texture; }
FontLibrary::~FontLibrary() = default;

FontLibrary::Face* FontLibrary::Load(FontFace face) {
  auto it = faces_.find(face);
  if (it != faces_.end()) return it->second.get();
  auto f = std::make_unique<Face>();
  std::ifstream in(PathOf(face), std::ios::binary);
  f->data.assign(std::istreambuf_iterator<char>(in), {});
  bool ok = !f->data.empty() &&
            stbtt_InitFont(&f->info, f->data.data(), stbtt_GetFontOffsetForIndex(f->data.data(), 0));
  if (!ok) {
    Log::Error("Font missing: " + PathOf(face));
    faces_[face] = nullptr;
    return nullptr;
  }
  f->unitScale = stbtt_ScaleForPixelHeight(&f->info, 1.f);
  return (faces_[face] = std::move(f)).get();
}

bool FontLibrary::Has(FontFace face, std::uint32_t cp) {
  Face* f = Load(face);
  return f && stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp)) != 0;
}

FontFace FontLibrary::Resolve(FontFace face, std::uint32_t cp) {
  if (face == FontFace::Icons || Has(face, cp)) return face;
  return FontFace::DejaVuSans;
}

FontMetrics FontLibrary::Metrics(FontFace face) {
  Face* f = Load(face);
  if (!f) return {0.8f, -0.2f, 0};
  int a, d, g;
  stbtt_GetFontVMetrics(&f->info, &a, &d, &g);
  return {a * f->unitScale, d * f->unitScale, g * f->unitScale};
}

float FontLibrary::Advance(FontFace face, std::uint32_t cp) {
  Face* f = Load(face);
  if (!f) return 0.5f;
  int adv, lsb;
  stbtt_GetCodepointHMetrics(&f->info, static_cast<int>(cp), &adv, &lsb);
  return adv * f->unitScale;
}

float FontLibrary::Kerning(FontFace face, std::uint32_t a, std::uint32_t b) {
  Face* f = Load(face);
  return f ? stbtt_GetCodepointKernAdvance(&f->info, static_cast<int>(a), static_cast<int>(b)) * f->unitScale
           : 0.f;
}

float FontLibrary::Bucket(float pixelSize) {
  for (float b : kBuckets)
    if (b >= pixelSize) return b;
  return kBuckets.back();
}

namespace font_library {
// The coverage grown by `outline` pixels: a pixel takes the furthest reach of the covered
// pixels around it, outline + coverage - distance, so the grown edge stays antialiased. Only
// edge pixels spread (the inside is covered anyway), which makes this far cheaper than a
// distance field; the image grows by outline + 1 on every side.
std::vector<unsigned char> Grow(const std::vector<unsigned char>& glyph, int w, int h, int outline) {
  const int pad = outline + 1, gw = w + 2 * pad, gh = h + 2 * pad;
  auto coverage = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h
               ? 0.f
               : static_cast<float>(glyph[static_cast<std::size_t>(y) * w + x]) / 255;
  };
  struct Offset {
    int dx, dy;
    float reach;  // outline minus the distance
  };
  std::vector<Offset> disc;
  for (int dy = -pad; dy <= pad; ++dy)
    for (int dx = -pad; dx <= pad; ++dx) {
      const float reach = static_cast<float>(outline) - std::sqrt(static_cast<float>(dx * dx + dy * dy));
      if (reach > -1) disc.push_back({dx, dy, reach});
    }
  std::vector<float> grown(static_cast<std::size_t>(gw) * gh, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float c = coverage(x, y);
      if (c <= 0) continue;
      const bool edge = c < 1 || coverage(x - 1, y) < 1 || coverage(x + 1, y) < 1 || coverage(x, y - 1) < 1 ||
                        coverage(x, y + 1) < 1;
      auto at = [&](int dx, int dy) -> float& {
        return grown[static_cast<std::size_t>(y + pad + dy) * gw + x + pad + dx];
      };
      if (!edge) {
        at(0, 0) = 1;
        continue;
      }
      for (const Offset& o : disc) at(o.dx, o.dy) = std::max(at(o.dx, o.dy), o.reach + c);
    }
  std::vector<unsigned char> out(grown.size());
  for (std::size_t i = 0; i < grown.size(); ++i)
    out[i] = static_cast<unsigned char>(std::lround(std::clamp(grown[i], 0.f, 1.f) * 255));
  return out;
}
}  // namespace font_library

// Coverage of the glyph, grown by `outline` pixels when asked (outlined labels).
static std::vector<unsigned char> Rasterize(const stbtt_fontinfo& info, float scale, std::uint32_t cp,
                                            int outline, int& w, int& h, int& x0, int& y0) {
  std::vector<unsigned char> out;
  unsigned char* bmp = stbtt_GetCodepointBitmap(&info, scale, scale, static_cast<int>(cp), &w, &h, &x0, &y0);
  if (bmp) out.assign(bmp, bmp + w * h);
  stbtt_FreeBitmap(bmp, nullptr);
  if (outline <= 0 || out.empty()) return out;
  out = font_library::Grow(out, w, h, outline);
  w += 2 * (outline + 1);
  h += 2 * (outline + 1);
  x0 -= outline + 1;
  y0 -= outline + 1;
  return out;
}

// Finds room for a w x h image, growing the page when it is full; false when it cannot grow.
bool FontLibrary::Place(int w, int h, int& x, int& y) {
  Atlas& a = *atlas_;
  Texture2D& tex = a.texture;
  if (a.shelfX + w + 1 > tex.width) {
    a.shelfX = 1;
    a.shelfY += a.shelfH + 1;
    a.shelfH = 0;
  }
  while (a.shelfY + h + 1 > tex.height && tex.height < kMaxAtlasHeight) tex.height *= 2;
  if (a.shelfY + h + 1 > tex.height) return false;
  x = a.shelfX;
  y = a.shelfY;
  a.shelfX += w + 1;
  a.shelfH = std::max(a.shelfH, h);
  return true;
}

GlyphImage FontLibrary::Glyph(FontFace face, std::uint32_t cp, float pixelSize, int outlinePx) {
  Face* f = Load(face);
  if (!f) return {};
  const float bucket = Bucket(pixelSize);
  const auto key = std::make_tuple(face, static_cast<int>(bucket), cp, outlinePx);
  if (auto it = atlas_->glyphs.find(key); it != atlas_->glyphs.end())
    return font_library::ImageOf(atlas_->texture, it->second);

  int w = 0, h = 0, x0 = 0, y0 = 0;
  auto bmp = Rasterize(f->info, f->unitScale * bucket, cp, outlinePx, w, h, x0, y0);
  font_library::GlyphSlot slot;
  slot.bucketPx = bucket;
  if (bmp.empty() || w <= 0 || h <= 0)
    return font_library::ImageOf(atlas_->texture, atlas_->glyphs[key] = slot);
  if (!Place(w, h, slot.x, slot.y)) {
    Log::Warning("Glyph atlas full");
    return font_library::ImageOf(atlas_->texture, font_library::GlyphSlot{});
  }
  Texture2D& tex = atlas_->texture;
  // The clear row below the glyph is stored too: filtering at its bottom edge reads it.
  const auto rowsNeeded = static_cast<std::size_t>(slot.y + h + 1);
  if (tex.storedRows() < rowsNeeded) tex.alpha.resize(rowsNeeded * static_cast<std::size_t>(tex.width), 0);
  for (int y = 0; y < h; ++y)
    std::copy_n(bmp.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                tex.alpha.begin() + static_cast<std::ptrdiff_t>(slot.y + y) * tex.width + slot.x);
  ++tex.version;
  slot.w = w;
  slot.h = h;
  slot.boxLo = {static_cast<float>(x0), static_cast<float>(y0)};
  slot.boxHi = {static_cast<float>(x0 + w), static_cast<float>(y0 + h)};
  return font_library::ImageOf(atlas_->texture, atlas_->glyphs[key] = slot);
}

std::vector<std::uint32_t> DecodeUtf8(const std::string& s) {
  std::vector<std::uint32_t> out;
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    std::uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc >> 6) == 2;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? len : 1;
  }
  return out;
}

std::string EncodeUtf8(const std::vector<std::uint32_t>& cps) {
  std::string s;
  auto put = [&s](std::uint32_t v) { s += static_cast<char>(v); };
  for (std::uint32_t c : cps) {
    if (c < 0x80) {
      put(c);
    } else if (c < 0x800) {
      put(0xC0 | (c >> 6));
      put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      put(0xE0 | (c >> 12));
      put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
    } else {
      put(0xF0 | (c >> 18));
      put(0x80 | ((c >> 12) & 0x3F));
      put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
    }
  }
  return s;
}

void PopUtf8(std::string& s) {
  while (!s.empty()) {
    auto c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c >> 6) != 2) return;  // reached the lead byte
  }
}

}  // namespace wr
