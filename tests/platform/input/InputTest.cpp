/*
 * Feeds raw keys, stick, gamepad button, touches and mouse buttons into Input and reads them back
 * as axes, named buttons and touch phases. A setter shows its effect at once, before any frame
 * runs. Frames(1) then ends the one-frame states: down and up edges clear, and ended touches leave
 * the list. The state is static and shared by all callers.
 */
#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

using InputTest = test::EngineTest;

TEST_F(InputTest, KeysAndStickFeedTheSameAxes) {
  struct Case {
    // Null means that the row uses the stick alone.
    const char* key;
    Vec2 stick;
    float horizontal, vertical;
  };
  // In the mixed row d gives 1 and the stick -0.3; the result is 1, not the sum 0.7. The clamp
  // works on each axis by itself, so (2, -3) becomes (1, -1).
  const Case cases[] = {
      {"d", {0, 0}, 1, 0},       {"a", {0, 0}, -1, 0},    {"right", {0, 0}, 1, 0},
      {"left", {0, 0}, -1, 0},   {"w", {0, 0}, 0, 1},     {"s", {0, 0}, 0, -1},
      {"up", {0, 0}, 0, 1},      {"down", {0, 0}, 0, -1}, {nullptr, {0.5f, -0.25f}, 0.5f, -0.25f},
      {"d", {-0.3f, 0}, 1, 0},    // a key beats a weaker stick
      {nullptr, {2, -3}, 1, -1},  // the stick is clamped
  };
  for (const auto& c : cases) {
    // Without this, keys from earlier rows would stay held, and d followed by a would cancel to 0.
    Input::Reset();
    if (c.key) Input::SetKey(c.key, true);
    Input::SetGamepadStick(c.stick);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << (c.key ? c.key : "stick");
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical) << (c.key ? c.key : "stick");
  }
}

TEST_F(InputTest, OppositeKeysCancel) {
  Input::SetKey("a", true);
  Input::SetKey("d", true);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, DownAndUpLastOneFrameWhileHeldStays) {
  Input::SetKey("space", true);
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetKey("space"));
  Input::SetKey("space", false);
  EXPECT_TRUE(Input::GetKeyUp("space"));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp("space"));
}

TEST_F(InputTest, GamepadSouthIsJump) {
  Input::SetGamepadSouth(true);
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
  Frames(1);
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
}

TEST_F(InputTest, TouchesMoveThroughTheirPhasesAndEndAfterOneFrame) {
  Input::TouchDown(7, {100, 200});
  // The 7 is the touch's id, while GetTouch takes a position in the list, so this touch is read at
  // 0.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::TouchMove(7, {130, 190});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is new minus old: (130 - 100, 190 - 200).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -10));
  Frames(1);
  Input::TouchUp(7, {130, 190});
  // A lifted touch stays listed for the rest of the frame so that its end can be seen.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseButtonEdgesAndUnknownButtons) {
  Input::SetMouseButton(0, true);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // A button that was never set reads as not held.
  EXPECT_FALSE(Input::GetMouseButton(5));
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
}

}  // namespace
}  // namespace wr
