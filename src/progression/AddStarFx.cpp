#include "progression/AddStarFx.h"

#include "platform/tween/Tweens.h"

namespace wr {

Routine AddStarFx::Active() {
  gameObject().SetActive(true);
  for (auto& star : stars) {
    if (star && target) Tweens::Jump(star->transform(), target->transform().position(), jumpPower, 1, 0.6f);
    co_await WaitSeconds(0.1);
  }
  co_await WaitSeconds(0.5);
  // The effect sits two levels under its quest line.
  if (Transform* holder = transform().parent())
    if (Transform* line = holder->parent()) line->gameObject().SetActive(false);
}

}  // namespace wr
