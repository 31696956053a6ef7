/*
 * Draws an image as layers of filled outlines with an optional icon on top. Draw takes the local
 * rect, DrawShape submits shadow, outline and body in that order so that later layers cover
 * earlier ones, and FilledPieces cuts each layer down to the fill amount. The icon is not cut by
 * the fill.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/RectTransform.h"

namespace wr {
namespace {
constexpr float kFeatherPx = 1.2f;

Rect2D Grow(const Rect2D& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }
Vec2 Direction(float degrees) {
  float a = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(a), std::sin(a)};
}
}  // namespace

std::vector<UiPainter::Outline> Image::FilledPieces(const UiPainter::Outline& shape, const Rect2D& r) const {
  float amount = std::clamp(fillAmount, 0.f, 1.f);
  if (fillMethod == FillMethod::None || amount >= 1) return {shape};
  if (amount <= 0) return {};
  if (fillMethod == FillMethod::Horizontal) {
    // The vector given to Cut points to the side that stays. For a rect from x 0 with width 200
    // and amount 0.25, the cut is at 50 keeping the left, or inverted at 150 keeping the right.
    float x = fillInverted ? r.x + r.w * (1 - amount) : r.x + r.w * amount;
    return {UiPainter::Cut(shape, {x, 0}, {fillInverted ? 1.f : -1.f, 0})};
  }
  if (fillMethod == FillMethod::Vertical) {
    float y = fillInverted ? r.y + r.h * (1 - amount) : r.y + r.h * amount;
    return {UiPainter::Cut(shape, {0, y}, {0, fillInverted ? 1.f : -1.f})};
  }
  // Radial: wedges of at most half a turn are convex, so a fill is one or two of them.
  Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  // Angles run counter-clockwise with y up, so 90 is the top and a negative sweep goes clockwise.
  // Amount 0.75 gives -270, split into steps of -180 and -90.
  float sweep = 360 * amount * (fillInverted ? 1.f : -1.f);
  std::vector<UiPainter::Outline> pieces;
  float from = 90;
  float left = sweep;
  while (std::abs(left) > 1e-4f) {
    float step = std::clamp(left, -180.f, 180.f);
    Vec2 d0 = Direction(from), d1 = Direction(from + step);
    float s = step > 0 ? 1.f : -1.f;
    // Two half-plane cuts through the centre make the wedge. For a clockwise quarter, the first
    // keeps the right half and the second the upper half, leaving the top right.
    auto piece = UiPainter::Cut(shape, c, s * Vec2{-d0.y, d0.x});
    piece = UiPainter::Cut(piece, c, s * Vec2{d1.y, -d1.x});
    pieces.push_back(piece);
    from += step;
    left -= step;
  }
  return pieces;
}

void Image::DrawShape(const UiPainter& painter, const Rect2D& r) const {
  auto fillWith = [&](const Rect2D& area, float radius, auto colorAt, float feather, bool textured) {
    auto outline = UiPainter::Shape(shape, area, radius);
    // Texture coordinates follow the full rect, not the cut piece, so a partial fill reveals the
    // picture instead of squeezing it; v is flipped because local y points up.
    auto uv = [&r](Vec2 p) { return Vec2{(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}; };
    for (auto& piece : FilledPieces(outline, area))
      painter.Fill(piece, colorAt, feather, textured ? texture : nullptr,
                   textured ? std::function<Vec2(Vec2)>(uv) : nullptr);
  };
  Vec4 top = shownColor();
  Vec4 bottom = gradient ? gradientBottom * tint : top;
  if (shadow) {
    Rect2D s = r;
    s.x += shadowOffset.x;
    s.y += shadowOffset.y;
    // The shadow fades with both the tint's and the colour's alpha, while the outline below
    // follows only the tint's.
    Vec4 sc = shadowColor * Vec4{1, 1, 1, tint.w * color.w};
    fillWith(
        Grow(s, outlineWidth), cornerRadius + outlineWidth, [sc](Vec2) { return sc; }, shadowSoftness, false);
  }
  if (outlineWidth > 0) {
    Vec4 oc = outlineColor * Vec4{1, 1, 1, tint.w};
    fillWith(
        Grow(r, outlineWidth), cornerRadius + outlineWidth, [oc](Vec2) { return oc; }, kFeatherPx, false);
  }
  auto shade = [&](Vec2 p) { return glm::mix(bottom, top, std::clamp((p.y - r.y) / r.h, 0.f, 1.f)); };
  fillWith(r, cornerRadius, shade, kFeatherPx, texture != nullptr);
}

void Image::DrawIcon(const UiPainter& painter, const Rect2D& r) const {
  float side = std::min(r.w, r.h) * iconScale;
  GlyphImage g = FontLibrary::Get().Glyph(FontFace::Icons, icon, side * painter.pixelsPerUnit());
  if (g.empty) return;
  // The glyph box is in bucket pixels; fit its larger side to the icon size, centred.
  Vec2 box = g.boxHi - g.boxLo;
  // A 40x20 glyph box with side 60 gives k 1.5 and a 60x30 quad, keeping the glyph's proportions.
  float k = side / std::max(box.x, box.y);
  Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  Vec2 half = box * k / 2.f;
  Vec4 ic = iconOnly ? shownColor() : iconColor * tint;
  painter.Quad(c - half, c + half, g.uvLo, g.uvHi, ic, g.atlas);
}

void Image::Draw(const UiPainter& painter) {
  Rect2D r = rect().localRect();
  // An empty rect must stop here, since the gradient and texture coordinates divide by its width
  // and height.
  if (r.w <= 0 || r.h <= 0) return;
  if (!iconOnly) DrawShape(painter, r);
  if (icon) DrawIcon(painter, r);
}

}  // namespace wr
