/*
 * Builds convex outlines, trims them along lines and turns them into coloured triangles for the
 * overlay. Shape makes the points, Cut may shorten the outline, and Fill maps it to pixels, splits
 * it into triangles and adds the feather ring. The soft flag set by Shape and changed by Cut tells
 * Fill which edges to feather. Quad bypasses outlines and sends two triangles directly.
 */
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/UiColor.h"

namespace wr {

std::uint32_t PackColor(Vec4 c) {
  // Clamping keeps a channel from spilling into its neighbour's bits. For example (1, 0.5, 0, 1)
  // gives 255, 128, 0, 255 and packs to 0xFF0080FF.
  auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return b(c.x) | (b(c.y) << 8) | (b(c.z) << 16) | (b(c.w) << 24);
}

namespace {
constexpr float kPainterPi = std::numbers::pi_v<float>;
constexpr int kCornerSteps = 8;
constexpr int kEllipseSteps = 48;
}  // namespace

UiPainter::Outline UiPainter::Shape(ShapeKind kind, const Rect2D& r, float radius) {
  Outline out;
  Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  if (kind == ShapeKind::Ellipse) {
    for (int i = 0; i < kEllipseSteps; ++i) {
      float a = 2 * kPainterPi * static_cast<float>(i) / kEllipseSteps;
      out.push_back({c + Vec2{std::cos(a) * r.w / 2, std::sin(a) * r.h / 2}, true});
    }
    return out;
  }
  // A radius above half the shorter side would make the corners overlap: a 100 x 40 rect asked for
  // 30 gets 20.
  float rad = kind == ShapeKind::RoundedRect ? std::clamp(radius, 0.f, std::min(r.w, r.h) / 2) : 0.f;
  if (rad <= 0) {
    for (Vec2 p : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}})
      out.push_back({p, true});
    return out;
  }
  // Counter-clockwise (y up), one quarter circle per corner.
  Vec2 centres[4] = {{r.x + r.w - rad, r.y + rad},
                     {r.x + r.w - rad, r.y + r.h - rad},
                     {r.x + rad, r.y + r.h - rad},
                     {r.x + rad, r.y + rad}};
  float starts[4] = {-kPainterPi / 2, 0, kPainterPi / 2, kPainterPi};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= kCornerSteps; ++i) {
      // Both ends of the quarter are included, so a corner has 9 points, 11.25 degrees apart, and
      // the outline 36.
      float a = starts[k] + (kPainterPi / 2) * static_cast<float>(i) / kCornerSteps;
      out.push_back({centres[k] + rad * Vec2{std::cos(a), std::sin(a)}, true});
    }
  return out;
}

// Walks the edges once, keeping points on or inside the line and adding one where an edge crosses
// it. An outline wholly outside comes back empty, which Fill ignores.
UiPainter::Outline UiPainter::Cut(const Outline& in, Vec2 point, Vec2 inside) {
  Outline out;
  auto side = [&](Vec2 p) { return glm::dot(p - point, inside); };
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Point& a = in[i];
    const Point& b = in[(i + 1) % in.size()];
    float da = side(a.p), db = side(b.p);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      // The signs differ here, so the divisor is not zero. With da = 3 and db = -1 the crossing
      // lies 3/4 of the way from a to b.
      Vec2 x = a.p + (b.p - a.p) * (da / (da - db));
      // Entering keeps the border's softness; leaving starts the cut edge, which is sharp.
      out.push_back({x, da < 0 ? a.soft : false});
    }
  }
  return out;
}

Vec2 UiPainter::ToScreen(Vec2 local) const {
  Vec4 p = toScreen_ * Vec4{local.x, local.y, 0, 1};
  return {p.x, p.y};
}

// Length of the matrix's x column: a scale of 2 gives 2 pixels for one local unit.
float UiPainter::pixelsPerUnit() const { return glm::length(Vec2{toScreen_[0][0], toScreen_[0][1]}); }

void UiPainter::Fill(const Outline& shape, const std::function<Vec4(Vec2)>& colorAt, float featherPx,
                     const Texture2D* texture, const std::function<Vec2(Vec2)>& uvAt) const {
  std::size_t n = shape.size();
  if (n < 3) return;
  std::vector<Vec2> px(n);
  for (std::size_t i = 0; i < n; ++i) px[i] = ToScreen(shape[i].p);
  float area = 0;
  for (std::size_t i = 0; i < n; ++i) area += px[i].x * px[(i + 1) % n].y - px[(i + 1) % n].x * px[i].y;
  // Twice the signed area; a collapsed shape has no usable direction and is dropped.
  if (std::abs(area) < 1e-6f) return;
  // The sign gives the winding after the transform, so normals point outward even if the matrix
  // mirrors the shape.
  float orient = area > 0 ? 1.f : -1.f;
  auto outward = [&](std::size_t i) {
    Vec2 e = px[(i + 1) % n] - px[i];
    float len = glm::length(e);
    // Coinciding points, as where two full-radius corners meet, give a zero normal instead of a
    // division by zero.
    return len > 1e-6f ? orient * Vec2{e.y, -e.x} / len : Vec2{0, 0};
  };

  std::vector<Vertex2D> v;
  std::vector<std::uint32_t> idx;
  v.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 uv = texture && uvAt ? uvAt(shape[i].p) : Vec2{0, 0};
    v.push_back({px[i], uv, PackColor(colorAt(shape[i].p))});
  }
  // A fan from point 0 covers the shape only because outlines are convex.
  for (std::uint32_t i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0u, i, i + 1});
  if (featherPx > 0) {
    // A ring of transparent points just outside the soft edges blends the border into the scene.
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t prev = (i + n - 1) % n;
      Vec2 normal{0, 0};
      // Only soft edges push a point outward, so a point between two cut edges stays in place.
      if (shape[prev].soft) normal += outward(prev);
      if (shape[i].soft) normal += outward(i);
      if (glm::length(normal) > 1e-6f) normal = glm::normalize(normal);
      Vertex2D outer = v[i];
      outer.position = px[i] + normal * featherPx;
      // Clears alpha but keeps the colour, so the border fades without changing hue.
      outer.rgba = v[i].rgba & 0x00FFFFFFu;
      v.push_back(outer);
    }
    for (std::uint32_t i = 0; i < n; ++i) {
      if (!shape[i].soft) continue;
      std::uint32_t j = static_cast<std::uint32_t>((i + 1) % n);
      // The outer copy of point i sits at index n + i.
      std::uint32_t oi = static_cast<std::uint32_t>(n) + i, oj = static_cast<std::uint32_t>(n) + j;
      idx.insert(idx.end(), {i, j, oj, i, oj, oi});
    }
  }
  // Plain shapes sample the glyph atlas' white corner, so they join the text's draws.
  if (!texture) texture = &FontLibrary::Get().atlas();
  Overlay2D::Get().AddTriangles(v.data(), v.size(), idx.data(), idx.size(), texture, clip_);
}

void UiPainter::Quad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Vec4 color, const Texture2D* texture) const {
  std::uint32_t c = PackColor(color);
  // The v axis runs against local y: the upper edge takes uvLo.y.
  Vertex2D v[4] = {{ToScreen({lo.x, hi.y}), {uvLo.x, uvLo.y}, c},
                   {ToScreen({hi.x, hi.y}), {uvHi.x, uvLo.y}, c},
                   {ToScreen({hi.x, lo.y}), {uvHi.x, uvHi.y}, c},
                   {ToScreen({lo.x, lo.y}), {uvLo.x, uvHi.y}, c}};
  std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
  Overlay2D::Get().AddTriangles(v, 4, idx, 6, texture, clip_);
}

}  // namespace wr
