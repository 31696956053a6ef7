#pragma once
#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace wr {

enum class LoopType { Restart, Yoyo };

class TweenCore;

// Handle to a running value animation. Copies share the same tween; a default handle refers to
// none. Setters return the handle so a tween reads as one line:
//   Tweens::LocalMoveX(panel, 555, 0.5f).SetEase(Ease::OutBounce).OnComplete([] {...});
// Settings take effect from the next frame, so they can follow the factory call directly.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float amount, float period = 0.3f);
  Tween& SetDelay(float seconds);
  // loops: the number of cycles, -1 for endless; Yoyo runs every other cycle backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on real time, untouched by Time::timeScale (pause menus, results under slow motion).
  Tween& SetUnscaledTime(bool unscaled = true);
  // The tween is killed, without completing, once `liveness` is destroyed; `id` is what
  // Tweens::Kill(id) matches.
  Tween& SetTarget(const Object& liveness, const void* id);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Stops the tween; with complete = true it first jumps to its end (and completes).
  void Kill(bool complete = false);
  // Jumps to the end, fires OnComplete and ends (an endless loop ends after its current cycle).
  void Complete();
  void Pause();
  void Play();
  // Alive: not yet completed or killed.
  bool isActive() const;
  // Alive and not paused.
  bool isPlaying() const;
  // Length of one cycle, without delay.
  float duration() const;
  // Seconds since the start, delay included.
  float elapsed() const;

  const std::shared_ptr<TweenCore>& core() const { return core_; }

 protected:
  std::shared_ptr<TweenCore> core_;
};

// A timeline of tweens and callbacks. Tweens placed in it stop running on their own and play
// as part of the sequence.
class Sequence : public Tween {
 public:
  static Sequence Create();
  Sequence() = default;

  // After everything placed so far.
  Sequence& Append(Tween t);
  // At the start time of the last appended or joined item.
  Sequence& Join(Tween t);
  // At `seconds` from the start of the sequence.
  Sequence& Insert(float seconds, Tween t);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float seconds, std::function<void()> fn);
  Sequence& AppendInterval(float seconds);

 private:
  explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
};

}  // namespace wr
