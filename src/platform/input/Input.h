#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace wr {

// Keys by name: "a".."z", "0".."9", "space", "return", "escape", "backspace", "tab",
// "left", "right", "up", "down", "left shift", "f1".."f12".
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // pixels, origin at the top-left of the screen
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Per-frame input state. The window feeds it from SDL events; tests and autoplay feed it
// through the same calls (scripted input), so game code never knows the difference.
class Input {
 public:
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);  // pressed this frame
  static bool GetKeyUp(std::string_view key);    // released this frame
  // "Horizontal" (A/D, left/right, stick x) and "Vertical" (W/S, up/down, stick y), -1..1.
  static float GetAxis(std::string_view axis);
  static bool GetButton(std::string_view button);  // "Jump": space or gamepad south
  static bool GetButtonDown(std::string_view button);

  static Vec2 mousePosition();             // pixels, origin top-left
  static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static float mouseScroll();

  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // Text typed this frame (UTF-8), for input fields.
  static const std::string& inputString();

  // --- feeding (window events, scripted input) ---
  static void EndFrame();  // drops the "this frame" flags; the engine calls it after each frame
  static void SetKey(std::string_view key, bool down);
  static void SetMousePosition(Vec2 p);
  static void SetMouseButton(int button, bool down);
  static void AddScroll(float amount);
  static void TouchDown(int fingerId, Vec2 p);
  static void TouchMove(int fingerId, Vec2 p);
  static void TouchUp(int fingerId, Vec2 p);
  static void SetGamepadStick(Vec2 stick);  // left stick, y up positive
  static void SetGamepadSouth(bool down);
  static void AddText(std::string_view utf8);
  static void Reset();  // forget everything (new engine, focus lost)
};

}  // namespace wr
