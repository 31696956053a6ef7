#include "platform/window/FramePacer.h"

#include <thread>

#include "platform/core/Time.h"

namespace wr {

FramePacer::FramePacer() : last_(Clock::now()) {}

float FramePacer::NextFrame() {
  const int fps = Time::targetFrameRate();
  if (fps > 0) {
    const auto due =
        last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // Sleep most of the wait, then spin the last bit: sleeps overshoot by up to a millisecond.
    if (due - Clock::now() > std::chrono::milliseconds(2))
      std::this_thread::sleep_until(due - std::chrono::milliseconds(1));
    while (Clock::now() < due) std::this_thread::yield();
  }
  const auto now = Clock::now();
  const float dt = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return dt;
}

}  // namespace wr
