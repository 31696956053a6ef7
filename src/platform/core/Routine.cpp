/*
 * Builds the awaiters that tell the engine when to resume a routine. Delays become absolute
 * deadlines when the function is called: 3 seconds asked for at time 12 is stored as 15.
 */
#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace wr {

WaitAwaiter WaitSeconds(double seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Seconds;
  w.until = Time::time() + seconds;
  return {std::move(w)};
}

WaitAwaiter WaitRealSeconds(double seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::RealSeconds;
  w.until = Time::realtimeSinceStartup() + seconds;
  return {std::move(w)};
}

WaitAwaiter NextFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::NextFrame;
  // Stops a resume within the same frame: a wait made in frame 10 ends in frame 11 or later.
  w.afterFrame = Time::frameCount();
  return {std::move(w)};
}

WaitAwaiter EndOfFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::EndOfFrame;
  return {std::move(w)};
}

WaitAwaiter WaitUntil(std::function<bool()> pred) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  w.predicate = std::move(pred);
  return {std::move(w)};
}

}  // namespace wr
