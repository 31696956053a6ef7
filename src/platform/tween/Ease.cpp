/*
 * Maps linear progress to eased progress. Evaluate clamps its input and picks the family; most
 * families pass one In curve to Shaped, which mirrors it into the Out and InOut forms. Bounce is
 * worked out from its Out curve, and the flash eases go to FlashCurve instead. Nothing here keeps
 * state, so equal arguments give equal results.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wr {
namespace {

constexpr float kEasePi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1, with low points at 0, 0.75, 0.9375 and 0.984375. For t =
// 0.5 the second piece applies: 7.5625 * (0.5 - 0.5455)² + 0.75 is about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The ends are returned exactly because the decaying sine is not zero at t = 0. Amplitude is
// raised to at least 1 to keep asin in its domain, and the phase shift s makes the wave reach 1 at
// t = 1.
float InElastic(float t, float amplitude, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
  float a = std::max(amplitude, 1.f);
  float s = period / (2 * kEasePi) * std::asin(1 / a);
  t -= 1;
  return -(a * std::pow(2.f, 10 * t) * std::sin((t - s) * (2 * kEasePi) / period));
}

// One family written as its In curve gives the Out and InOut forms by symmetry.
template <class InFn>
float Shaped(Ease form, float t, InFn in) {
  switch (form) {
    case Ease::InSine:
    case Ease::InQuad:
    case Ease::InCubic:
    case Ease::InBack:
    case Ease::InBounce:
    case Ease::InElastic:
      return in(t);
    case Ease::OutSine:
    case Ease::OutQuad:
    case Ease::OutCubic:
    case Ease::OutBack:
    case Ease::OutBounce:
    case Ease::OutElastic:
      return 1 - in(1 - t);
    default:
      // Two half-size copies of the In curve meet at 0.5. With InOutQuad, 0.25 gives 0.125 and
      // 0.75 gives 0.875.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

// Blinks: odd steps run start to end, even steps run back; each step eased by the form.
float FlashCurve(Ease form, float t, float amount) {
  // The count is rounded, and anything below one becomes a single step.
  int steps = std::max(1, static_cast<int>(std::lround(amount)));
  if (t >= 1) return steps % 2 == 1 ? 1.f : 0.f;
  float scaled = t * static_cast<float>(steps);
  int step = static_cast<int>(scaled);
  float u = scaled - static_cast<float>(step);
  float eased = u;
  if (form == Ease::InFlash) eased = u * u;
  if (form == Ease::OutFlash) eased = 1 - (1 - u) * (1 - u);
  if (form == Ease::InOutFlash) eased = u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
  // Steps count from 0 here. With amount 2 and t = 0.75, step is 1 and u is 0.5, so InFlash eases
  // to 0.25 and returns 0.75.
  return step % 2 == 0 ? eased : 1 - eased;
}

}  // namespace

EaseParams DefaultEaseParams(Ease ease) {
  switch (ease) {
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return {1.f, 0.3f};
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return {1.f, 0.f};
    default:
      return {1.70158f, 0.f};
  }
}

float Evaluate(Ease ease, float t, EaseParams p) {
  // Only the input is limited; Back and Elastic results may still leave the 0 to 1 range.
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
    case Ease::OutSine:
    case Ease::InOutSine:
      return Shaped(ease, t, [](float x) { return 1 - std::cos(x * kEasePi / 2); });
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad:
      return Shaped(ease, t, [](float x) { return x * x; });
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic:
      return Shaped(ease, t, [](float x) { return x * x * x; });
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return Shaped(ease, t, [s = p.amount](float x) { return x * x * ((s + 1) * x - s); });
    case Ease::InBounce:
    case Ease::OutBounce:
    case Ease::InOutBounce:
      return Shaped(ease, t, [](float x) { return 1 - OutBounce(1 - x); });
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Shaped(ease, t, [&p](float x) { return InElastic(x, p.amount, p.period); });
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return FlashCurve(ease, t, p.amount);
  }
  return t;
}

}  // namespace wr
