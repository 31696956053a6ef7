#pragma once
#include <cstdint>

#include "platform/render/Overlay2D.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiPainter.h"

namespace wr {

enum class FillMethod { None, Horizontal, Vertical, Radial };

// A filled shape: plain or rounded rectangle or ellipse (a circle in a square rect, a pill when
// the radius is half the height), with optional vertical gradient, outline, drop shadow, texture
// and Font Awesome icon, and a fill amount that reveals part of it (progress bars, cool-downs).
class Image : public Graphic {
 public:
  ShapeKind shape = ShapeKind::Rect;
  float cornerRadius = 0;
  // Gradient: colour at the top and `gradientBottom` at the bottom, both times the tint.
  bool gradient = false;
  Vec4 gradientBottom{1, 1, 1, 1};
  float outlineWidth = 0;
  Vec4 outlineColor{0, 0, 0, 1};
  // Drop shadow: the shape again, offset (reference units, y up) and blurred.
  bool shadow = false;
  Vec2 shadowOffset{0, -8};
  Vec4 shadowColor{0, 0, 0, 0.35f};
  float shadowSoftness = 6;  // pixels
  // A picture over the shape's area (procedural art, previews); uv 0..1 across the rect.
  const Texture2D* texture = nullptr;
  // An icon glyph drawn in the rect (no shape is drawn when `iconOnly`).
  std::uint32_t icon = 0;
  bool iconOnly = false;
  float iconScale = 0.8f;      // of the rect's smaller side
  Vec4 iconColor{1, 1, 1, 1};  // over a shape; an icon-only image uses `color`

  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  // Horizontal: from the left (false) or right (true); vertical: bottom or top; radial: from the
  // top going clockwise, or counter-clockwise when inverted.
  bool fillInverted = false;

  void Draw(const UiPainter& painter) override;

 private:
  void DrawShape(const UiPainter& painter, const Rect2D& r) const;
  void DrawIcon(const UiPainter& painter, const Rect2D& r) const;
  std::vector<UiPainter::Outline> FilledPieces(const UiPainter::Outline& shape, const Rect2D& r) const;
};

}  // namespace wr
