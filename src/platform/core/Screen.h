#pragma once

namespace wr {

// Size of the drawable area in pixels. The window keeps it current; headless runs use the
// size set here (1920 x 1080 by default) so layout and hit tests work without a display.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static bool fullScreen();
  static void SetFullScreen(bool on);  // the window applies it
};

}  // namespace wr
