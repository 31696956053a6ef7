#pragma once
// The engine's writable side of Time; only the frame loop includes this.

namespace wr {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  double time = 0;
  double realtime = 0;
  long long frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;

  static TimeState& Get();
  void Reset() { *this = TimeState{}; }
};

}  // namespace wr
