#pragma once
// Timed routines: C++20 coroutines that read like the timed sequences they implement.
//
//   Routine ShowBanner() { banner.Show(); co_await WaitSeconds(3); banner.Hide(); }
//   StartRoutine(ShowBanner());
//
// A routine runs at once until its first wait, then is resumed by the engine after Update.
// It may co_await another Routine, which runs to its end before the caller goes on.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace wr {

using RoutineId = unsigned long long;

struct RoutineWait {
  enum class Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double until = 0;          // deadline on the scaled or the real clock
  long long afterFrame = 0;  // NextFrame: resume on a later frame than this
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;
    std::coroutine_handle<promise_type> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        if (!next) return std::noop_coroutine();
        next.promise().child = {};
        return next;
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a nested step of the caller.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept {
    caller.promise().child = handle_;
    caller.promise().wait = {};
    handle_.promise().continuation = caller;
    return handle_;
  }
  void await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The awaitables. Each records on the waiting routine what it waits for.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().child = {};
    h.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time.
WaitAwaiter WaitSeconds(double seconds);
// Waits `seconds` of real (unscaled) time.
WaitAwaiter WaitRealSeconds(double seconds);
// Resumes on the next frame, after that frame's Update.
WaitAwaiter NextFrame();
// Resumes at the end of this frame, after rendering.
WaitAwaiter EndOfFrame();
// Resumes on the first routine pass where pred() holds.
WaitAwaiter WaitUntil(std::function<bool()> pred);

}  // namespace wr
