/*
 * Animates a switch by sliding the leaving knob for a tenth of a second, then hiding it and
 * showing the other knob in its place.
 */
#include "frontend/SettingFeature.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace wr {
namespace {
constexpr float kSlideSeconds = 0.1f;
// Where each knob slides to, and where it rests again once hidden.
constexpr float kOffKnobSlideX = -45, kOffKnobRestX = 48.6f;
constexpr float kOnKnobSlideX = 47, kOnKnobRestX = -42.9f;

void SlideAway(const Ref<RectTransform>& leaving, const Ref<RectTransform>& arriving, float slideX,
               float restX) {
  if (!leaving || !arriving) return;
  Ref<RectTransform> l = leaving, a = arriving;
  // Ends a slide still running on this knob, so two tweens do not move it at once.
  Tweens::Kill(&leaving->transform(), true);
  Tweens::LocalMoveX(leaving->transform(), slideX, kSlideSeconds).OnComplete([l, a, restX] {
    // Either knob may be gone by the time the slide ends.
    if (!l || !a) return;
    Vec3 p = l->transform().localPosition();
    l->transform().SetLocalPosition({restX, p.y, p.z});
    l->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
  });
}
}  // namespace

void SettingFeature::Show(bool turnOn) {
  // The state changes at once, so isOn is already right while the knobs are still moving.
  on_ = turnOn;
  if (turnOn)
    SlideAway(offOb, onOb, kOffKnobSlideX, kOffKnobRestX);
  else
    SlideAway(onOb, offOb, kOnKnobSlideX, kOnKnobRestX);
}

}  // namespace wr
