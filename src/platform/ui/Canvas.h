#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class RectTransform;

// The root of a screen of UI, drawn over the 3D view. Layout is authored at the reference
// resolution and scaled to the screen: matchWidthOrHeight 0 keeps the reference width, 1 the
// height, values between blend the two (geometrically). Canvases draw by sortingOrder, lower
// first; a nested canvas with overrideSorting draws its subtree in its own order (a button
// raised above a tutorial veil).
class Canvas : public Component {
 public:
  // A root object with a Canvas and its RectTransform.
  static Canvas* Create(std::string name, int sortingOrder = 0);

  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  // Instead of the blend, the scale at which the whole reference area just fits the screen,
  // so layouts made for it stay on screen from 4:3 to 21:9 (the spare room goes to the edges).
  bool expandToFitReference = false;
  int sortingOrder = 0;
  bool overrideSorting = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isRootCanvas() const;
  // Draws on its own (a root, or nested with overrideSorting).
  bool isLayer() const { return isRootCanvas() || overrideSorting; }
  float scaleFactor() const;
  // The canvas size in reference units on the current screen.
  Vec2 referenceSizeOnScreen() const;
  // Canvas space (origin at the screen centre, y up, reference units) to screen pixels.
  Mat4 CanvasToScreen() const;
  RectTransform& rect() const;
};

}  // namespace wr
