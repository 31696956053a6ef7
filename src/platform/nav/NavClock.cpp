#include "platform/nav/NavClock.h"

#include <time.h>

namespace wr {
namespace nav_clock {
bool gEnabled = false;
int gDepth = 0;
long long gTotalNanoseconds = 0;

// The monotonic clock is read in user space; a thread CPU clock is a system call, which on
// a round's thousands of agent steps cost more than the navigation it measured.
long long MonotonicNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
}  // namespace nav_clock

void NavClock::SetEnabled(bool on) { nav_clock::gEnabled = on; }

double NavClock::seconds() { return static_cast<double>(nav_clock::gTotalNanoseconds) * 1e-9; }

void NavClock::Reset() { nav_clock::gTotalNanoseconds = 0; }

NavClock::Scope::Scope() : counted_(nav_clock::gEnabled) {
  if (!counted_) return;
  outermost_ = nav_clock::gDepth++ == 0;
  if (outermost_) startNanoseconds_ = nav_clock::MonotonicNanoseconds();
}

NavClock::Scope::~Scope() {
  if (!counted_) return;
  --nav_clock::gDepth;
  if (outermost_) nav_clock::gTotalNanoseconds += nav_clock::MonotonicNanoseconds() - startNanoseconds_;
}

}  // namespace wr
