/*
 * Game code and the frame loop share one clock state, built on first use; the setters write to it
 * at once, so the next read sees the new value.
 */
#include "platform/core/Time.h"

#include "platform/core/TimeState.h"

namespace wr {

TimeState& TimeState::Get() {
  static TimeState state;
  return state;
}

float Time::deltaTime() {
  auto& s = TimeState::Get();
  // No scaling is applied here: the value the frame loop stored is returned.
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return TimeState::Get().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return TimeState::Get().fixedDeltaTime; }
float Time::timeScale() { return TimeState::Get().timeScale; }
// Negative scales are stored as 0, with no upper limit.
void Time::SetTimeScale(float s) { TimeState::Get().timeScale = s < 0 ? 0 : s; }
double Time::time() { return TimeState::Get().time; }
double Time::realtimeSinceStartup() { return TimeState::Get().realtime; }
long long Time::frameCount() { return TimeState::Get().frameCount; }
int Time::targetFrameRate() { return TimeState::Get().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { TimeState::Get().targetFrameRate = fps; }
bool Time::inFixedStep() { return TimeState::Get().inFixedStep; }

}  // namespace wr
