#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace wr {

void SequenceCore::Place(float at, std::shared_ptr<TweenCore> child) {
  child->inSequence = true;
  duration = std::max(duration, at + child->fullDuration());
  lastStart_ = at;
  // Kept in start order so later items win when two touch the same value.
  auto pos =
      std::upper_bound(items_.begin(), items_.end(), at, [](float a, const Item& i) { return a < i.at; });
  items_.insert(pos, Item{at, std::move(child), nullptr});
}

void SequenceCore::PlaceCallback(float at, std::function<void()> fn) {
  duration = std::max(duration, at);
  auto pos =
      std::upper_bound(items_.begin(), items_.end(), at, [](float a, const Item& i) { return a < i.at; });
  items_.insert(pos, Item{at, nullptr, std::move(fn)});
}

void SequenceCore::Show(Item& item, float time, bool forward) {
  float local = std::clamp(time - item.at, 0.f, item.tween ? item.tween->fullDuration() : 0.f);
  bool reached = time >= item.at;
  if (item.callback) {
    // A callback fires when the play head passes it going forwards.
    if (forward && reached && item.shown < 0 && item.callback) item.callback();
    item.shown = reached ? 0.f : -1.f;
    return;
  }
  if (!reached && item.shown < 0) return;
  if (local == item.shown || !item.tween->TargetAlive()) return;
  item.tween->GoTo(local);
  item.shown = reached ? local : -1.f;
}

void SequenceCore::Render(float t) {
  float time = Evaluate(ease, t, easeParams) * duration;
  bool forward = time >= time_;
  // A restarted cycle rewinds its callbacks so they fire again.
  if (loopType == LoopType::Restart && time < time_)
    for (auto& i : items_)
      if (i.callback) i.shown = -1;
  if (forward) {
    for (auto& i : items_) Show(i, time, true);
  } else {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) Show(*it, time, false);
  }
  time_ = time;
}

void SequenceCore::Release() {
  for (auto& i : items_)
    if (i.tween) i.tween->Kill();
  items_.clear();
}

}  // namespace wr
