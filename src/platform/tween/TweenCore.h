#pragma once
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace wr {

// The state of one tween behind its handles. The runner advances it; a sequence drives it
// directly instead.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Length of one cycle and of the whole timeline (delay and loops included; endless counts
  // as one cycle when placed in a sequence).
  float duration = 0;
  float fullDuration() const;
  bool endless() const { return loops < 0; }

  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  EaseParams easeParams = DefaultEaseParams(Ease::OutQuad);
  bool unscaled = false;
  bool inSequence = false;
  bool paused = false;

  const void* targetId = nullptr;
  std::weak_ptr<bool> liveness;
  bool hasLiveness = false;
  bool TargetAlive() const;

  std::function<void()> onStart, onUpdate, onComplete, onKill;

  // Moves to `position` seconds on the timeline and shows the values there, firing the
  // callbacks it passes.
  void GoTo(float position);
  void Advance(float dt) { GoTo(position_ + dt); }
  void Kill();
  bool killed() const { return killed_; }
  bool completed() const { return completed_; }
  float position() const { return position_; }

 protected:
  // First time the tween leaves its delay: start values are read here.
  virtual void Begin() {}
  // Shows the cycle at progress `t` in [0, 1], before easing.
  virtual void Render(float t) = 0;
  // Drops captured state when killed (callbacks may hold handles to this tween).
  virtual void Release() {}

 private:
  float CycleProgress(int cycle, float t) const;

  float position_ = 0;
  int shownCycle_ = -1;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
};

// A tween of one value: `begin` reads the start, `apply` shows the eased progress.
class ValueTweenCore : public TweenCore {
 public:
  ValueTweenCore(std::function<void()> begin, std::function<void(float eased)> apply)
      : begin_(std::move(begin)), apply_(std::move(apply)) {}

 protected:
  void Begin() override {
    if (begin_) begin_();
  }
  void Render(float t) override {
    if (apply_) apply_(Evaluate(ease, t, easeParams));
  }
  void Release() override {
    begin_ = nullptr;
    apply_ = nullptr;
  }

 private:
  std::function<void()> begin_;
  std::function<void(float)> apply_;
};

}  // namespace wr
