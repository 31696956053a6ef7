/*
 * Records the new state at once and lets a 0.1 s scale tween bring the tick into line.
 */
#include "frontend/Checkbox.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace wr {

void Checkbox::Show(bool turnOn) {
  on_ = turnOn;
  if (!checker) return;
  Transform& tick = checker->transform();
  // A shrink still running would otherwise reach its end and hide a tick just switched on.
  Tweens::Kill(&tick);
  if (turnOn) {
    checker->gameObject().SetActive(true);
    Tweens::Scale(tick, 1, 0.1f).SetEase(Ease::InBounce);
    return;
  }
  Ref<RectTransform> c = checker;
  Tweens::Scale(tick, 0, 0.1f).OnComplete([c] {
    if (c) c->gameObject().SetActive(false);
  });
}

}  // namespace wr
