/*
 * Provides eased moves as routines that can be awaited. Animate drives a step function frame by
 * frame with a value from Evaluate, OnTarget wraps it with a check that the object still exists,
 * and the move and scale functions supply the step that sets the transform.
 */
#include "match/Tweening.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace wr::tween {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // Four parabolas with the same curvature, each meeting the next at 1. At t = 1 the last one
    // gives 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
    case Ease::OutBounce: {
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
      if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
  }
  return t;
}

Routine Animate(float seconds, std::function<void(float)> step, Ease ease) {
  // With zero or negative seconds the loop is skipped, so nothing is divided by zero and the step
  // goes straight to its end value.
  for (float elapsed = 0; elapsed < seconds;) {
    step(Evaluate(ease, std::clamp(elapsed / seconds, 0.f, 1.f)));
    co_await NextFrame();
    elapsed += Time::deltaTime();
  }
  // Frame times rarely add up to exactly the duration, so the end value is set explicitly.
  step(1);
}

namespace {
// The target may be destroyed mid-move; the step then does nothing.
template <class F>
Routine OnTarget(GameObject& target, float seconds, F apply, Ease ease = Ease::OutQuad) {
  Ref<GameObject> ref(&target);
  co_await Animate(seconds, [ref, apply](float t) { if (ref) apply(*ref, t); }, ease);
}
}  // namespace

Routine MoveLocalX(GameObject& target, float x, float seconds) {
  // The start is read when the function is called, not on the first step.
  float from = target.transform().localPosition().x;
  return OnTarget(target, seconds, [from, x](GameObject& o, float t) {
    // The other axes are read afresh at each step, so an X move and a Y move can run on one object
    // together.
    Vec3 p = o.transform().localPosition();
    o.transform().SetLocalPosition({from + (x - from) * t, p.y, p.z});
  });
}

Routine MoveLocalY(GameObject& target, float y, float seconds) {
  float from = target.transform().localPosition().y;
  return OnTarget(target, seconds, [from, y](GameObject& o, float t) {
    Vec3 p = o.transform().localPosition();
    o.transform().SetLocalPosition({p.x, from + (y - from) * t, p.z});
  });
}

Routine ScaleTo(GameObject& target, float scale, float seconds, Ease ease) {
  // Only the X scale is read, and all three axes are set from it, so an uneven scale becomes
  // uniform on the first step.
  float from = target.transform().localScale().x;
  return OnTarget(
      target, seconds, [from, scale](GameObject& o, float t) { o.transform().SetLocalScale(vec3::one * (from + (scale - from) * t)); },
      ease);
}

}  // namespace wr::tween
