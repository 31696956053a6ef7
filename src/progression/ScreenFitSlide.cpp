#include "progression/ScreenFitSlide.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace wr::screenfitslide {
namespace {
constexpr float kScreenEdgeMargin = 12;
constexpr int kAxisX = 0, kAxisY = 1;

struct PanelSpan {
  float halfScreen;  // half the canvas along the axis, in the panel's units
  float below;       // panel extent before its pivot (left or bottom)
  float above;       // and after it
};

// The canvas whose shape is the screen's. A raised panel carries a nested canvas of its own for
// its draw order, and that one does not scale like the screen.
Canvas* ScreenCanvasOf(Transform& panel) {
  Canvas* canvas = panel.gameObject().GetComponentInParent<Canvas>();
  while (canvas && !canvas->isRootCanvas()) {
    Transform* up = canvas->transform().parent();
    canvas = up ? up->gameObject().GetComponentInParent<Canvas>() : nullptr;
  }
  return canvas;
}

bool Span(Transform& panel, int axis, PanelSpan& out) {
  auto* rect = panel.gameObject().GetComponent<RectTransform>();
  Canvas* canvas = ScreenCanvasOf(panel);
  if (!rect || !canvas) return false;
  const float length = rect->size()[axis];
  const float pivot = rect->pivot()[axis];
  out = {canvas->referenceSizeOnScreen()[axis] / 2, pivot * length, (1 - pivot) * length};
  return true;
}

float Parked(Transform& panel, int axis, float design) {
  PanelSpan s;
  if (!Span(panel, axis, s)) return design;
  if (design >= 0) return std::max(design, s.halfScreen + s.below + kScreenEdgeMargin);
  return std::min(design, -s.halfScreen - s.above - kScreenEdgeMargin);
}

// Moves a panel the layout left at its designed parked place; one already opened stays.
void ParkIfParked(Transform& panel, int axis, float design) {
  Vec3 at = panel.localPosition();
  if (std::abs(at[axis] - design) > 0.5f) return;
  at[axis] = Parked(panel, axis, design);
  panel.SetLocalPosition(at);
}
}  // namespace

float OpenX(Transform& panel, float designX) {
  PanelSpan s;
  if (!Span(panel, kAxisX, s)) return designX;
  const float lowest = -s.halfScreen + s.below + kScreenEdgeMargin;
  const float highest = s.halfScreen - s.above - kScreenEdgeMargin;
  return lowest > highest ? (lowest + highest) / 2 : std::clamp(designX, lowest, highest);
}

float ParkedX(Transform& panel, float designX) { return Parked(panel, kAxisX, designX); }
float ParkedY(Transform& panel, float designY) { return Parked(panel, kAxisY, designY); }
void ParkNow(Transform& panel, float designX) { ParkIfParked(panel, kAxisX, designX); }
void ParkNowY(Transform& panel, float designY) { ParkIfParked(panel, kAxisY, designY); }

}  // namespace wr::screenfitslide
