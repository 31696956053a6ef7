/*
 * Owns the list of free-standing tweens and advances them from an engine stage hook. Finished,
 * killed and sequenced tweens are removed at the end of each tick. Loops that can run callbacks
 * work on a copy of the list, because a callback may change it.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/tween/TweenCore.h"

namespace wr {

TweenRunner::TweenRunner() {
  hook_ = Engine::Get().AddStageHook(EngineStage::Tween, [this](float dt) { Tick(dt); });
}

TweenRunner::~TweenRunner() {
  // The hook captures this, so it goes before the runner does.
  Engine::Get().RemoveStageHook(hook_);
  KillAll();
}

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenRunner::Tick(float dt) {
  // Callbacks may add or kill tweens; new ones wait for the next frame.
  auto batch = tweens_;
  float real = Time::unscaledDeltaTime();
  for (auto& t : batch) {
    // Checked at each tween's turn, so a kill or pause from an earlier callback applies in the
    // same frame.
    if (t->killed() || t->inSequence || t->paused) continue;
    if (!t->TargetAlive()) {
      t->Kill();
      continue;
    }
    t->Advance(t->unscaled ? real : dt);
    // Killing after the advance makes OnComplete run before OnKill.
    if (t->completed()) t->Kill();
  }
  std::erase_if(tweens_, [](const auto& t) { return t->killed() || t->inSequence; });
}

int TweenRunner::Kill(const void* target, bool complete) {
  int n = 0;
  for (auto& t : std::vector(tweens_)) {
    if (t->killed() || t->inSequence || t->targetId != target) continue;
    // Endless tweens have no end to jump to and are just killed.
    if (complete && !t->endless() && t->TargetAlive()) t->GoTo(t->fullDuration());
    t->Kill();
    ++n;
  }
  return n;
}

void TweenRunner::KillAll() {
  for (auto& t : std::vector(tweens_)) t->Kill();
  tweens_.clear();
}

bool TweenRunner::IsTweening(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
    return !t->killed() && !t->inSequence && t->targetId == target && t->TargetAlive();
  });
}

}  // namespace wr
