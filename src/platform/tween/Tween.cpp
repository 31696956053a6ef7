/*
 * Implements the handles through which callers configure and control tweens. Setters write
 * straight into the shared core, so copies of a handle see the change, and an empty handle ignores
 * them. A Sequence adds placement: its core is registered with the runner, and inserted tweens are
 * then driven by it.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenRunner.h"

namespace wr {

// Also replaces any amount and period set earlier with this ease's defaults.
Tween& Tween::SetEase(Ease ease) {
  return SetEase(ease, DefaultEaseParams(ease).amount, DefaultEaseParams(ease).period);
}

Tween& Tween::SetEase(Ease ease, float amount, float period) {
  if (core_) {
    core_->ease = ease;
    core_->easeParams = {amount, period};
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Zero loops is stored as one; negative counts stay as they are and mean endless.
    core_->loops = loops == 0 ? 1 : loops;
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTarget(const Object& liveness, const void* id) {
  if (core_) {
    core_->liveness = liveness.aliveToken();
    // Tells a tween that had a target, now gone, from one that was given none.
    core_->hasLiveness = true;
    core_->targetId = id;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (core_) core_->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (core_) core_->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (core_) core_->onKill = std::move(fn);
  return *this;
}

// Complete already kills the core, so the second kill then does nothing and OnKill fires once.
void Tween::Kill(bool complete) {
  if (!isActive()) return;
  if (complete) Complete();
  core_->Kill();
}

void Tween::Complete() {
  if (!isActive()) return;
  // An endless tween has no end to jump to, so it gets a finite loop count first. Without a delay,
  // 2.5 seconds into 1-second cycles gives 3 loops and an end at 3 seconds.
  if (core_->endless())
    core_->loops = static_cast<int>(core_->position() / std::max(core_->duration, 1e-6f)) + 1;
  // With a dead target the jump is skipped: OnComplete does not fire, but OnKill still does.
  if (core_->TargetAlive()) core_->GoTo(core_->fullDuration());
  core_->Kill();
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}
void Tween::Play() {
  if (core_) core_->paused = false;
}
bool Tween::isActive() const { return core_ && !core_->killed(); }
bool Tween::isPlaying() const { return isActive() && !core_->paused; }
float Tween::duration() const { return core_ ? core_->duration : 0.f; }
float Tween::elapsed() const { return core_ ? core_->position() : 0.f; }

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  TweenRunner::Get().Add(core);
  return Sequence(core);
}

// The cast is unchecked and relies on a Sequence getting its core from Create.
static SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core) {
  return static_cast<SequenceCore*>(core.get());
}

Sequence& Sequence::Append(Tween t) { return Insert(core_ ? core_->duration : 0.f, std::move(t)); }

// The start used is that of the last placed tween, inserted ones included; callbacks and intervals
// do not change it.
Sequence& Sequence::Join(Tween t) {
  return Insert(core_ ? AsSequence(core_)->lastStart() : 0.f, std::move(t));
}

Sequence& Sequence::Insert(float seconds, Tween t) {
  // Finished, killed or empty tweens are dropped silently. The start time was worked out by the
  // caller before Place lengthens the sequence.
  if (core_ && t.isActive()) AsSequence(core_)->Place(seconds, t.core());
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  return InsertCallback(core_ ? core_->duration : 0.f, std::move(fn));
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
  if (core_) AsSequence(core_)->PlaceCallback(seconds, std::move(fn));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (core_) AsSequence(core_)->Extend(seconds);
  return *this;
}

}  // namespace wr
