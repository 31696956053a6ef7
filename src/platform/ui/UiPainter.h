#pragma once
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Overlay2D.h"

namespace wr {

enum class ShapeKind { Rect, RoundedRect, Ellipse };

// Builds antialiased UI geometry in local units and writes it to the overlay in pixels.
// Shapes are convex outlines; each edge knows whether it is the shape's own border (softened
// by a feather of `featherPx`) or a cut made by a fill amount (kept sharp, so two fill pieces
// meet without a seam).
class UiPainter {
 public:
  struct Point {
    Vec2 p;
    bool soft;  // the edge from this point to the next is a border
  };
  using Outline = std::vector<Point>;

  UiPainter(const Mat4& toScreen, const Rect2D* clip) : toScreen_(toScreen), clip_(clip) {}

  static Outline Shape(ShapeKind kind, const Rect2D& r, float radius);
  // Keeps the part of the outline on the side of the line through `point` that `inside` faces.
  static Outline Cut(const Outline& in, Vec2 point, Vec2 inside);

  // Fills the outline; `colorAt` gives the colour at a local point, `uvAt` (with a texture) the
  // texture coordinate.
  void Fill(const Outline& shape, const std::function<Vec4(Vec2)>& colorAt, float featherPx,
            const Texture2D* texture = nullptr, const std::function<Vec2(Vec2)>& uvAt = nullptr) const;
  // A textured quad from its lower-left and upper-right local corners (glyphs, icons).
  void Quad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Vec4 color, const Texture2D* texture) const;
  // Local units per screen pixel along x (for sizes that must stay in pixels).
  float pixelsPerUnit() const;
  const Mat4& toScreen() const { return toScreen_; }

 private:
  Vec2 ToScreen(Vec2 local) const;

  Mat4 toScreen_;
  const Rect2D* clip_;
};

}  // namespace wr
