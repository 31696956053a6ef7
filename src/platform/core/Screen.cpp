/*
 * Keeps the screen size and full-screen flag in plain globals; sizes below 1 become 1, so neither
 * dimension is ever zero.
 */
#include "platform/core/Screen.h"

namespace wr {
namespace {
int gWidth = 1920;
int gHeight = 1080;
bool gFull = false;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int w, int h) {
  gWidth = w > 0 ? w : 1;
  gHeight = h > 0 ? h : 1;
}
bool Screen::fullScreen() { return gFull; }
void Screen::SetFullScreen(bool on) { gFull = on; }

}  // namespace wr
