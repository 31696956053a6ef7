#pragma once
#include <chrono>

namespace wr {

// The real frame clock of a windowed run: waits out the rest of the frame so the game runs
// at Time::targetFrameRate (0 or less: as fast as the display allows) and returns the time
// since the previous frame.
class FramePacer {
 public:
  FramePacer();
  float NextFrame();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_;
};

}  // namespace wr
