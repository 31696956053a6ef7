#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wr {

float TweenCore::fullDuration() const {
  int cycles = loops < 0 ? 1 : std::max(loops, 1);
  return delay + duration * static_cast<float>(cycles);
}

bool TweenCore::TargetAlive() const {
  if (!hasLiveness) return true;
  auto token = liveness.lock();
  return token && *token;
}

void TweenCore::GoTo(float position) {
  if (killed_) return;
  float end = endless() ? std::numeric_limits<float>::infinity() : fullDuration();
  // Frame times summed in float fall a hair short of the duration; count that as the end.
  constexpr float kEndSlack = 1e-4f;
  position_ = position >= end - kEndSlack ? end : std::max(position, 0.f);
  if (position_ < end) completed_ = false;  // a sequence rewinding its children
  if (position_ < delay && !started_) return;
  if (!started_) {
    started_ = true;
    Begin();
    if (onStart) onStart();
  }
  float played = std::max(position_ - delay, 0.f);
  int cycle = 0;
  float t = 1;
  if (duration > 0 && position_ < end) {
    cycle = static_cast<int>(std::floor(played / duration));
    t = played / duration - static_cast<float>(cycle);
  } else {
    cycle = std::max(loops, 1) - 1;
  }
  // Cycles passed since the last frame are shown to their end first, so what a cycle does at
  // its end (a sequence's last callback) happens every cycle.
  for (int c = std::max(shownCycle_, 0); c < cycle; ++c) Render(CycleProgress(c, 1));
  shownCycle_ = cycle;
  t = CycleProgress(cycle, t);
  Render(t);
  if (onUpdate) onUpdate();
  if (!endless() && position_ >= end && !completed_) {
    completed_ = true;
    if (onComplete) onComplete();
  }
}

float TweenCore::CycleProgress(int cycle, float t) const {
  return loopType == LoopType::Yoyo && cycle % 2 == 1 ? 1 - t : t;
}

void TweenCore::Kill() {
  if (killed_) return;
  killed_ = true;
  auto last = std::move(onKill);
  onStart = onUpdate = onComplete = onKill = nullptr;
  Release();
  if (last) last();
}

}  // namespace wr
