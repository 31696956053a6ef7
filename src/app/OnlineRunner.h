#pragma once
#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace wr {

class Engine;
struct RoundResult;

// --online: enters online play without the screens (a public match, a private room made or
// joined by code, or an online map), plays the round the room starts, and writes its round
// line with "online", "room", "peers" and "actor" added. With --rounds K it stops after K
// rounds. A service that cannot be reached, or a room that cannot be joined, is one line on
// stderr and exit code 1.
class OnlineRunner {
 public:
  using LineSink = std::function<void(const std::string& line)>;

  OnlineRunner(OnlineOptions options, int rounds, LineSink sink);
  ~OnlineRunner();

  // The exit code: 0 once the rounds are played, 1 when online play could not start.
  int Run(Engine& engine, const std::function<float()>& clock);

  // The round line of an online peer: the offline line and where it was played.
  static std::string RoundLine(const RoundResult& result);
  // A headless clock that keeps real time, so peers on different machines stay in step.
  // `pace` times faster when every peer of a test run agrees on it.
  static std::function<float()> RealTimeClock(int pace);

 private:
  OnlineOptions options_;
  int rounds_;
  int finished_ = 0;
  int listenerId_ = 0;
  LineSink sink_;
};

}  // namespace wr
