#pragma once
#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>

#include "net/RecordingPeer.h"

namespace wr::test {

// Steps the game a frame at a time and services the stand-in peers, as a running game and its
// friends do, until `done` holds or `wait` passes; returns whether it held. `step` plays one
// frame of the game under test.
template <class Step>
bool StepGameUntil(Step&& step, std::initializer_list<RecordingPeer*> peers,
                   const std::function<bool()>& done, std::chrono::milliseconds wait = kWait) {
  const auto deadline = Clock::now() + wait;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    step();
    for (RecordingPeer* peer : peers) peer->client.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The same for a while, for things that must not happen.
template <class Step>
void StepGameFor(Step&& step, std::initializer_list<RecordingPeer*> peers,
                 std::chrono::milliseconds duration) {
  StepGameUntil(
      step, peers, [] { return false; }, duration);
}

}  // namespace wr::test
