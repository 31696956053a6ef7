#pragma once

namespace wr {

// Easing curves for tweens. In* accelerate, Out* decelerate, InOut* do both. Back overshoots
// by `amount` (1.70158 by default); Elastic rings with amplitude `amount` (1) and `period` (0.3
// of the tween); Flash blinks `amount` times (1) between start and end, the In/Out forms easing
// each blink.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

struct EaseParams {
  float amount;
  float period;
};

// The parameters an ease uses when none are given.
EaseParams DefaultEaseParams(Ease ease);
// Eased progress for `t` in [0, 1]; 0 maps to 0 and 1 to 1 (a Flash with an even blink count
// ends at 0, back where it started).
float Evaluate(Ease ease, float t, EaseParams params);
inline float Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultEaseParams(ease)); }

}  // namespace wr
