#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Overlay2D.h"

namespace wr {

class Canvas;

// A rectangle in the parent's rectangle, in canvas reference units with y up. Anchors (0..1
// of the parent's rectangle) say what the rect is tied to; equal anchors tie it to a point,
// different anchors stretch it with the parent. The pivot (0..1 of the rect) is the point the
// rect is placed, rotated and scaled about.
//
// The object's Transform holds the live position: its local x and y are the pivot's place
// relative to the parent's pivot, so "slide to local x = 555" tweens transform().localPosition.
// The anchored position (pivot relative to the anchor point) is kept as the authored value, so
// when the parent resizes (another screen size) the rect follows its anchors.
class RectTransform : public Component {
 public:
  // A new object with a RectTransform under `parent` (a canvas or another UI object).
  static RectTransform* Create(std::string name, Transform* parent);
  static RectTransform* Create(std::string name, RectTransform* parent) {
    return Create(std::move(name), &parent->transform());
  }

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition();
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  void SetPivot(Vec2 pivot);
  // Size added to the anchors' span (the plain size when both anchors are equal).
  void SetSizeDelta(Vec2 size);
  void SetAnchoredPosition(Vec2 p);
  // Anchors at the parent's corners, so the rect fills the parent less `inset` on each side.
  void Stretch(float inset = 0);

  // Size in reference units.
  Vec2 size();
  // The rect relative to its own pivot (x, y of the lower-left corner; y up).
  Rect2D localRect();
  // Maps local points (relative to the pivot, y up) to canvas space and to screen pixels.
  Mat4 CanvasMatrix();
  Mat4 ScreenMatrix();
  // Axis-aligned bounds in screen pixels (origin top-left).
  Rect2D ScreenRect();
  Vec2 ScreenCenter();
  // Local point (y up, relative to the pivot) under a screen pixel.
  Vec2 ScreenToLocal(Vec2 screen);
  bool ContainsScreenPoint(Vec2 screen);

  // Extra scale applied when drawing and hit testing only (a pressed button's squeeze), so it
  // never fights a tween on the transform's scale.
  float visualScale = 1;
  // Cleared by a world anchor whose point is behind the camera: the rect and its children are
  // not drawn and take no input.
  bool visible = true;

  Canvas* canvas();
  RectTransform* parentRect() const;
  bool isCanvasRoot() const;
  Mat4 LocalMatrix();

 private:
  void Sync();
  Vec2 AnchorReference();

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchored_{0, 0};
  Vec2 syncedReference_{0, 0};
  Vec2 syncedLocal_{0, 0};
  bool synced_ = false;
};

// Screen-space bounds of a local rect under a local-to-screen matrix.
Rect2D ScreenBounds(const Mat4& toScreen, const Rect2D& local);
// True when the screen point falls inside the local rect under the matrix.
bool ContainsPoint(const Mat4& toScreen, const Rect2D& local, Vec2 screen);

}  // namespace wr
