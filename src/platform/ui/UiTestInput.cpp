/*
 * Plays clicks and drags by setting Input state and stepping the engine after each change, so
 * every step is routed in a frame of its own. The calls block until the gesture is over.
 */
#include "platform/ui/UiTestInput.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace wr::UiTest {

void ClickAt(Vec2 screen) {
  Input::SetMousePosition(screen);
  Input::SetMouseButton(0, true);
  Engine::Get().StepFrames(1);
  Input::SetMouseButton(0, false);
  Engine::Get().StepFrames(1);
}

bool Click(GameObject* obj) {
  auto* rt = obj ? obj->GetComponent<RectTransform>() : nullptr;
  if (!rt) return false;
  // True means the click was sent; a widget lying on top of the centre receives it instead.
  ClickAt(rt->ScreenCenter());
  return true;
}

void Drag(Vec2 from, Vec2 to, int frames) {
  Input::SetMousePosition(from);
  Input::SetMouseButton(0, true);
  Engine::Get().StepFrames(1);
  // From 0 to 100 in 4 frames visits 25, 50, 75 and 100. With 0 frames the release happens at the
  // start point.
  for (int i = 1; i <= frames; ++i) {
    Input::SetMousePosition(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Engine::Get().StepFrames(1);
  }
  Input::SetMouseButton(0, false);
  Engine::Get().StepFrames(1);
}

void TouchDrag(int fingerId, Vec2 from, Vec2 to, int frames) {
  Input::TouchDown(fingerId, from);
  Engine::Get().StepFrames(1);
  for (int i = 1; i <= frames; ++i) {
    Input::TouchMove(fingerId, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Engine::Get().StepFrames(1);
  }
  Input::TouchUp(fingerId, to);
  Engine::Get().StepFrames(1);
}

}  // namespace wr::UiTest
