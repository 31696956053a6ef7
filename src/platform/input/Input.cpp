/*
 * Holds one shared snapshot of keys, mouse, touches, gamepad and text that game code polls. The
 * feeding calls compare each new state with the stored one and record a press or release only when
 * it changes. Held states last until they are fed again, while the one-frame flags, scroll and
 * text pile up until EndFrame clears them. Events must therefore be fed before the frame that
 * reads them, and EndFrame must run after it.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace wr {
namespace {

struct InputStateData {
  // The transparent comparator lets the sets be searched with a string_view, without building a
  // string for each query.
  std::set<std::string, std::less<>> held, down, up;
  bool mouse[3] = {false, false, false};
  bool mouseDown[3] = {false, false, false};
  bool mouseUp[3] = {false, false, false};
  Vec2 mouse_pos{0, 0};
  float scroll = 0;
  std::vector<Touch> touches;
  Vec2 stick{0, 0};
  bool south = false, southDown = false;
  std::string text;
};

InputStateData& InputState() {
  static InputStateData s;
  return s;
}

// Opposite keys held together cancel to 0; two keys for the same side still count as 1.
float KeyAxis(std::string_view negA, std::string_view negB, std::string_view posA, std::string_view posB) {
  float v = 0;
  if (Input::GetKey(negA) || Input::GetKey(negB)) v -= 1;
  if (Input::GetKey(posA) || Input::GetKey(posB)) v += 1;
  return v;
}

// Guards the three-element mouse arrays: queries for other buttons answer false, and
// SetMouseButton ignores them.
bool ValidButton(int b) { return b >= 0 && b < 3; }

}  // namespace

bool Input::GetKey(std::string_view key) { return InputState().held.count(key) > 0; }
bool Input::GetKeyDown(std::string_view key) { return InputState().down.count(key) > 0; }
bool Input::GetKeyUp(std::string_view key) { return InputState().up.count(key) > 0; }

float Input::GetAxis(std::string_view axis) {
  float keys = 0, stick = 0;
  if (axis == "Horizontal") {
    keys = KeyAxis("a", "left", "d", "right");
    stick = InputState().stick.x;
  } else if (axis == "Vertical") {
    keys = KeyAxis("s", "down", "w", "up");
    stick = InputState().stick.y;
  } else {
    // Unknown axis names read as 0 instead of failing.
    return 0;
  }
  // The stronger of keys and stick wins, so a resting stick never cancels a key.
  return std::abs(stick) > std::abs(keys) ? std::clamp(stick, -1.f, 1.f) : keys;
}

bool Input::GetButton(std::string_view button) {
  if (button == "Jump") return GetKey("space") || InputState().south;
  return false;
}

bool Input::GetButtonDown(std::string_view button) {
  if (button == "Jump") return GetKeyDown("space") || InputState().southDown;
  return false;
}

Vec2 Input::mousePosition() { return InputState().mouse_pos; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && InputState().mouse[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && InputState().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && InputState().mouseUp[b]; }
float Input::mouseScroll() { return InputState().scroll; }

int Input::touchCount() { return static_cast<int>(InputState().touches.size()); }
// at() throws std::out_of_range for an index outside 0 to touchCount() - 1.
Touch Input::GetTouch(int index) { return InputState().touches.at(index); }
const std::vector<Touch>& Input::touches() { return InputState().touches; }
const std::string& Input::inputString() { return InputState().text; }

void Input::EndFrame() {
  InputStateData& s = InputState();
  s.down.clear();
  s.up.clear();
  for (int i = 0; i < 3; ++i) s.mouseDown[i] = s.mouseUp[i] = false;
  s.scroll = 0;
  s.southDown = false;
  s.text.clear();
  // Ended touches are seen for one frame, then dropped; the rest become stationary.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
}

void Input::SetKey(std::string_view key, bool isDown) {
  InputStateData& s = InputState();
  // Only a change counts, so a repeated press of a held key does not raise GetKeyDown again. A
  // press and release within one frame leaves the key in both down and up, though no longer held,
  // so a quick tap is not lost.
  bool was = s.held.count(key) > 0;
  if (isDown && !was) {
    s.held.emplace(key);
    s.down.emplace(key);
  } else if (!isDown && was) {
    s.held.erase(s.held.find(key));
    s.up.emplace(key);
  }
}

void Input::SetMousePosition(Vec2 p) { InputState().mouse_pos = p; }

void Input::SetMouseButton(int b, bool isDown) {
  if (!ValidButton(b)) return;
  InputStateData& s = InputState();
  // Both comparisons need the old state, so it is overwritten last.
  if (isDown && !s.mouse[b]) s.mouseDown[b] = true;
  if (!isDown && s.mouse[b]) s.mouseUp[b] = true;
  s.mouse[b] = isDown;
}

void Input::AddScroll(float amount) { InputState().scroll += amount; }

// The pointer leads into the touches vector and holds only until a touch is added or dropped.
static Touch* FindTouch(int id) {
  for (Touch& t : InputState().touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

void Input::TouchDown(int id, Vec2 p) {
  // A finger id already in the list restarts in its own entry, so no id is listed twice.
  if (Touch* t = FindTouch(id)) {
    t->position = p;
    t->phase = TouchPhase::Began;
    return;
  }
  InputState().touches.push_back({id, p, {0, 0}, TouchPhase::Began});
}

void Input::TouchMove(int id, Vec2 p) {
  Touch* t = FindTouch(id);
  if (!t) return;
  // Adds up all moves of the frame: from x 10 to 13 and then 17, the delta is 7. EndFrame sets it
  // back to 0.
  t->deltaPosition += p - t->position;
  t->position = p;
  // A touch that begins and moves in the same frame stays Began, or readers would miss its start.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int id, Vec2 p) {
  Touch* t = FindTouch(id);
  if (!t) return;
  t->deltaPosition += p - t->position;
  t->position = p;
  // The entry stays in the list so this frame can still see the end; EndFrame removes it.
  t->phase = TouchPhase::Ended;
}

void Input::SetGamepadStick(Vec2 stick) { InputState().stick = stick; }

void Input::SetGamepadSouth(bool isDown) {
  // Set only on the change from up to down, so holding the button gives a single press.
  if (isDown && !InputState().south) InputState().southDown = true;
  InputState().south = isDown;
}

void Input::AddText(std::string_view utf8) { InputState().text.append(utf8); }

// Held keys and buttons vanish without a release being reported.
void Input::Reset() { InputState() = InputStateData{}; }

}  // namespace wr
