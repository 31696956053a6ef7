#pragma once

namespace wr {

// Frame clock of the engine. Headless runs advance a fixed 1/60 s per frame.
class Time {
 public:
  static float deltaTime();          // scaled time of this frame
  static float unscaledDeltaTime();  // real time of this frame
  static float fixedDeltaTime();     // physics step, 0.02 s
  static float timeScale();
  static void SetTimeScale(float s);
  static double time();                  // scaled seconds since start
  static double realtimeSinceStartup();  // unscaled seconds since start
  static long long frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // True while FixedUpdate and physics callbacks run; deltaTime() then returns the step.
  static bool inFixedStep();
};

}  // namespace wr
