#pragma once
#include <memory>
#include <string>

namespace wr {

class Engine;

struct WindowOptions {
  std::string title = "Wobble Rumble";
  int width = 1280;
  int height = 720;
  std::string screenshotPath;  // when set, the last frame is kept for WriteScreenshot()
  // Frames before this one are simulated but not drawn: a screenshot run of a long scene
  // need not pay the software renderer for pictures nobody keeps.
  long long drawFromFrame = 0;
};

// The desktop window: SDL2 window and OpenGL 3.3 context, input events fed to Input, the
// renderer hooked into the engine's Render, Overlay and Present stages, v-sync and frame
// pacing. F11 (or Screen::SetFullScreen) toggles full screen.
class GameWindow {
 public:
  // Nullptr with `error` set when there is no display or no suitable GL.
  static std::unique_ptr<GameWindow> Open(Engine& engine, const WindowOptions& options, std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Waits for the frame's turn and returns the real time since the last frame.
  float NextFrameTime();
  // Writes the last frame drawn before quitting; false (with a log line) when it cannot.
  bool WriteScreenshot();

  struct Impl;

 private:
  explicit GameWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr
