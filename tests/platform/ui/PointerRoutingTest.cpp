/*
 * Checks which object a mouse or touch pointer reaches when interface elements overlap, are
 * hidden, disabled or clipped. The tests lay out elements on the fixture's 1920 x 1080 canvas,
 * send input through UiTest or Input, and read counters or logs filled by the callbacks. ButtonAt
 * takes offsets from the parent's centre while ClickAt takes screen pixels, so {960, 540} is the
 * middle of the root canvas.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestInput.h"

namespace wr {
namespace {

class PointerRouting : public test::UiFixture {};

TEST_F(PointerRouting, AClickLandsOnTheTopMostButtonOnly) {
  int under = 0, over = 0;
  // Under spans x 810 to 1110 and Over 910 to 1110, so the later click at x = 830 can hit Under
  // alone.
  ButtonAt("Under", root(), {0, 0}, {300, 300}, &under);
  Button* top = ButtonAt("Over", root(), {50, 0}, {200, 200}, &over);
  UiTest::Click(&top->gameObject());
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  // Outside the top button but inside the lower one.
  UiTest::ClickAt({960 - 130, 540});
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);
}

TEST_F(PointerRouting, HigherSortOrderCanvasesAreOnTop) {
  int low = 0, high = 0;
  Canvas* upper = Canvas::Create("Upper", 5);
  ButtonAt("High", &upper->transform(), {0, 0}, {200, 200}, &high);
  ButtonAt("Low", root(), {0, 0}, {200, 200}, &low);  // later in the hierarchy, lower canvas
  UiTest::ClickAt({960, 540});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);
}

TEST_F(PointerRouting, HiddenParentsAndDisabledButtonsReceiveNothing) {
  int clicks = 0, below = 0;
  ButtonAt("Below", root(), {0, 0}, {400, 400}, &below);
  RectTransform* group = RectTransform::Create("Group", root());
  Button* b = ButtonAt("Inner", &group->transform(), {0, 0}, {200, 200}, &clicks);
  group->gameObject().SetActive(false);
  UiTest::ClickAt({960, 540});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(below, 1);  // the hidden button is not there at all

  group->gameObject().SetActive(true);
  // Inner is active again and still takes part in the hit test, so the press stops there and Below
  // keeps its count of 1.
  b->interactable = false;
  UiTest::ClickAt({960, 540});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(below, 1);  // a disabled button still covers what is below it
}

TEST_F(PointerRouting, GraphicsThatAreNoRaycastTargetLetPointersThrough) {
  int clicks = 0;
  ButtonAt("Button", root(), {0, 0}, {200, 200}, &clicks);
  RectTransform* veil = Box("Decoration", root(), {0, 0}, {600, 600});
  // The veil comes later in the hierarchy and covers the whole button, so as a raycast target it
  // would take the click.
  veil->GetComponent<Image>()->raycastTarget = false;
  UiTest::ClickAt({960, 540});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouting, GlobalClickHookRunsBeforeTheListeners) {
  std::vector<std::string> order;
  Button* b = Box("B", root(), {0, 0}, {200, 200})->gameObject().AddComponent<Button>();
  b->AddListener([&] { order.push_back("listener"); });
  Button::SetGlobalClickHook([&] { order.push_back("sound"); });
  UiTest::Click(&b->gameObject());
  // The hook is static and its lambda refers to a local vector, so it must be cleared before the
  // test returns.
  Button::SetGlobalClickHook(nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"sound", "listener"}));
}

TEST_F(PointerRouting, ReleasingOffTheButtonIsNoClick) {
  int clicks = 0;
  ButtonAt("B", root(), {0, 0}, {200, 200}, &clicks);
  Input::SetMousePosition({960, 540});
  Input::SetMouseButton(0, true);
  // This frame delivers the press while the pointer is still over the button.
  Frames(1);
  Input::SetMousePosition({100, 100});
  Frames(1);
  Input::SetMouseButton(0, false);
  Frames(1);
  EXPECT_EQ(clicks, 0);
}

// A plain pointer area, like the camera's drag field.
struct Field : Component, IPointerHandler {
  std::vector<std::string> log;
  int id = 0;
  void OnPointerDown(const PointerEvent& e) override {
    log.push_back("down");
    id = e.pointerId;
  }
  void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
};

TEST_F(PointerRouting, TouchesReachPointerAreasWithTheirIds) {
  RectTransform* area = Box("Field", root(), {400, 0}, {800, 1080});
  auto* field = area->gameObject().AddComponent<Field>();
  UiTest::TouchDrag(3, {1500, 500}, {1600, 500}, 3);
  EXPECT_EQ(field->log, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(field->id, 3);
}

TEST_F(PointerRouting, MasksClipInput) {
  int clicks = 0;
  RectTransform* window = Box("Window", root(), {0, 0}, {200, 200});
  window->gameObject().AddComponent<Mask>();
  window->GetComponent<Image>()->raycastTarget = false;
  // The mask leaves x 860 to 1060 of a button that spans 560 to 1360, so 1260 is clipped and 1010
  // is not.
  ButtonAt("Wide", &window->transform(), {0, 0}, {800, 100}, &clicks);
  UiTest::ClickAt({960 + 300, 540});  // on the button, outside the mask
  EXPECT_EQ(clicks, 0);
  UiTest::ClickAt({960 + 50, 540});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace wr
