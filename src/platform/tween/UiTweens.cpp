/*
 * Builds tweens that drive one property of a UI widget. The functions capture a raw pointer to the
 * widget in their callbacks, hand these to a generic tween builder and pass the result through
 * Targeted, which names the widget as the tween's target. The callbacks use the pointer unchecked,
 * so a tween must not step after its widget is gone.
 */
#include "platform/tween/UiTweens.h"

#include <cmath>
#include <memory>

#include "platform/tween/Tweens.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wr::Tweens {
namespace {
Tween Targeted(Tween t, const Component& c) {
  t.SetTarget(c, &c);
  return t;
}
}  // namespace

Tween Fill(Image& image, float amount, float duration) {
  Image* i = &image;
  return Targeted(To([i] { return i->fillAmount; }, [i](float v) { i->fillAmount = v; }, amount, duration),
                  image);
}

Tween Color(Graphic& graphic, Vec4 color, float duration) {
  Graphic* g = &graphic;
  return Targeted(To([g] { return g->color; }, [g](Vec4 v) { g->color = v; }, color, duration), graphic);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  // Only alpha is written, so changes made to red, green and blue meanwhile survive; Color writes
  // all four channels and competes with a running Fade.
  return Targeted(To([g] { return g->color.w; }, [g](float v) { g->color.w = v; }, alpha, duration), graphic);
}

Tween Counter(Text& text, int from, int to, float duration) {
  Text* t = &text;
  return Targeted(Counter(from, to, duration, [t](int v) { t->text = std::to_string(v); }), text);
}

Tween TypeText(Text& label, std::string text, float duration) {
  Text* t = &label;
  // Counts code points, not bytes: "é" is two bytes in UTF-8 but one step of typing.
  int count = static_cast<int>(DecodeUtf8(text).size());
  Tween tw = Float(0, static_cast<float>(count), duration, [t, text, count](float v) {
    t->text = text;
    // The small bias absorbs float error: 2.9995 shows 3 characters, not 2. From the full count
    // on, -1 is written instead, which for an empty text happens at the first step.
    int shown = static_cast<int>(std::floor(v + 1e-3f));
    t->visibleCharacters = shown >= count ? -1 : shown;
  });
  tw.SetEase(Ease::Linear);
  return Targeted(tw, label);
}

Tween AnchorPos(RectTransform& rect, Vec2 position, float duration) {
  RectTransform* r = &rect;
  auto get = [r] { return Vec3(r->anchoredPosition(), 0); };
  // The tween runs on a Vec3, so z is padded with 0 and dropped again here.
  auto set = [r](Vec3 v) { r->SetAnchoredPosition({v.x, v.y}); };
  return Targeted(To(get, set, Vec3(position, 0), duration), rect);
}

Tween SizeDelta(RectTransform& rect, Vec2 size, float duration) {
  RectTransform* r = &rect;
  auto get = [r] { return Vec3(r->sizeDelta(), 0); };
  auto set = [r](Vec3 v) { r->SetSizeDelta({v.x, v.y}); };
  return Targeted(To(get, set, Vec3(size, 0), duration), rect);
}

Tween SliderValue(Slider& slider, float value, float duration) {
  Slider* s = &slider;
  return Targeted(To([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, value, duration), slider);
}

}  // namespace wr::Tweens
