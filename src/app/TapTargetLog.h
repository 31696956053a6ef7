#pragma once
#include <string>

namespace wr {

class Engine;

// --tap-log FILE: keeps FILE listing the buttons on screen as a player sees them, so a script
// can drive the real window with pointer input (xdotool) the way a player would: it waits for
// a button to appear and clicks where it is drawn. One line per shown, pressable button:
//   <path> <x> <y> answers|deaf
// in window pixels from the top left; "deaf" means something drawn over it takes the tap. The
// first line is "scene <n>". The file is replaced whole, and only when it changes.
void InstallTapTargetLog(Engine& engine, const std::string& path);

}  // namespace wr
