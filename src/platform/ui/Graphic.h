#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class RectTransform;
class UiPainter;

// Something drawn in a UI rect. `tint` multiplies the colour (buttons use it for their hover,
// pressed and disabled looks, so the authored colour stays untouched). With raycastTarget off
// the graphic is seen but lets pointers through to what lies below.
class Graphic : public Component {
 public:
  Vec4 color{1, 1, 1, 1};
  Vec4 tint{1, 1, 1, 1};
  bool raycastTarget = true;

  void Awake() override;
  RectTransform& rect() const;
  Vec4 shownColor() const { return color * tint; }
  // Writes the graphic's geometry; the painter maps its local units to the screen.
  virtual void Draw(const UiPainter& painter) = 0;
};

}  // namespace wr
