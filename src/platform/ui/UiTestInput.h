#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace wr::UiTest {

// Scripted pointer input for scene tests and autoplay: each call feeds Input as the window
// would and steps the engine, so the click goes through the real routing (top-most widget,
// hidden parents, masks).

// Mouse press at `screen`, one frame, release, one frame.
void ClickAt(Vec2 screen);
// Clicks the centre of the object's rect; false when it has no RectTransform.
bool Click(GameObject* obj);
// Presses at `from`, moves to `to` over `frames` frames, releases.
void Drag(Vec2 from, Vec2 to, int frames);
// The same as a touch with finger `fingerId`.
void TouchDrag(int fingerId, Vec2 from, Vec2 to, int frames);

}  // namespace wr::UiTest
