/*
 * Registers canvases with the UiSystem while they are enabled and derives their scale and screen
 * mapping. Nothing is cached: each call reads the current screen size, so a resize takes effect at
 * the next call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace wr {

Canvas* Canvas::Create(std::string name, int sortingOrder) {
  GameObject* o = GameObject::Create(std::move(name));
  o->AddComponent<RectTransform>();
  auto* c = o->AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

void Canvas::Awake() {
  // rect() dereferences the RectTransform unchecked, so one must exist from here on.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { UiSystem::Get().AddCanvas(this); }
void Canvas::OnDisable() { UiSystem::Get().RemoveCanvas(this); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  // Blending logarithms makes the mix geometric: at 3840x1080 with the default reference and match
  // 0.5, w is 1 and h is 0, giving 2^0.5, about 1.41.
  float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
  float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
  if (expandToFitReference) return std::exp2(std::min(w, h));
  return std::exp2(Lerp(w, h, matchWidthOrHeight));
}

Vec2 Canvas::referenceSizeOnScreen() const {
  return Vec2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())} / scaleFactor();
}

Mat4 Canvas::CanvasToScreen() const {
  float s = scaleFactor();
  Mat4 m = glm::translate(Mat4(1.f), Vec3{Screen::width() / 2.f, Screen::height() / 2.f, 0});
  // The negative y scale turns y-up into y-down: at scale 1 on a 1080-pixel-high screen, y 100
  // lands at 440.
  return glm::scale(m, Vec3{s, -s, 1});
}

RectTransform& Canvas::rect() const { return *GetComponent<RectTransform>(); }

}  // namespace wr
