#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "platform/ui/UiFixture.h"

namespace wr {
namespace {

class RectLayout : public test::UiFixture {};

void ExpectRect(const Rect2D& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.w, w, 0.01f);
  EXPECT_NEAR(r.h, h, 0.01f);
}

TEST_F(RectLayout, AnchorsAndPivotsPlaceRectsAtTwoScreenSizes) {
  // A 200 x 100 badge tied to the top-right corner, its pivot at its own top-right, 20 units in.
  RectTransform* badge = RectTransform::Create("Badge", root());
  badge->SetAnchor({1, 1});
  badge->SetPivot({1, 1});
  badge->SetSizeDelta({200, 100});
  badge->SetAnchoredPosition({-20, -20});
  // A bar stretched along the bottom, 50 units from each side, 80 tall.
  RectTransform* bar = RectTransform::Create("Bar", root());
  bar->SetAnchors({0, 0}, {1, 0});
  bar->SetPivot({0.5f, 0});
  bar->SetSizeDelta({-100, 80});
  // A child centred in the badge, offset left by 30.
  RectTransform* dot = RectTransform::Create("Dot", badge);
  dot->SetSizeDelta({40, 40});
  dot->SetAnchoredPosition({-30, 0});

  ExpectRect(badge->ScreenRect(), 1920 - 20 - 200, 20, 200, 100);
  ExpectRect(bar->ScreenRect(), 50, 1080 - 80, 1820, 80);
  ExpectRect(dot->ScreenRect(), 1920 - 20 - 100 - 30 - 20, 20 + 50 - 20, 40, 40);

  // Half the pixels, same shape: everything scales by 0.5.
  Screen::SetSize(960, 540);
  ExpectRect(badge->ScreenRect(), 960 - 10 - 100, 10, 100, 50);
  ExpectRect(bar->ScreenRect(), 25, 540 - 40, 910, 40);

  // A wider phone at matched height: the canvas grows wider, the badge stays in its corner.
  canvas->matchWidthOrHeight = 1;
  Screen::SetSize(2400, 1080);
  ExpectRect(badge->ScreenRect(), 2400 - 20 - 200, 20, 200, 100);
  ExpectRect(bar->ScreenRect(), 50, 1080 - 80, 2300, 80);
}

TEST_F(RectLayout, LocalPositionIsThePivotRelativeToTheParentsPivot) {
  RectTransform* panel = RectTransform::Create("Panel", root());
  panel->SetAnchor({0, 0.5f});  // tied to the left edge
  panel->SetSizeDelta({400, 300});
  panel->SetAnchoredPosition({300, 0});
  // Local x is measured from the canvas centre: the left edge is -960 on a 1920-wide canvas.
  EXPECT_NEAR(panel->transform().localPosition().x, -660, 1e-3);

  // Slide to local x = 555 and the panel's centre ends 555 right of the screen centre.
  Tweens::LocalMoveX(panel->transform(), 555, 0.5f);
  Frames(30);
  EXPECT_NEAR(panel->ScreenCenter().x, 960 + 555, 0.01f);
  EXPECT_NEAR(panel->anchoredPosition().x, 555 + 960, 0.01f);

  // After a resize the panel keeps its place relative to its anchor, as authored.
  Screen::SetSize(960, 540);
  EXPECT_NEAR(panel->ScreenCenter().x, (555 + 960) / 2.f, 0.01f);
}

TEST_F(RectLayout, ScaleAndRotationApplyAboutThePivot) {
  RectTransform* r = RectTransform::Create("R", root());
  r->SetSizeDelta({100, 50});
  r->SetPivot({0, 0});
  r->transform().SetLocalScale({2, 2, 1});
  ExpectRect(r->ScreenRect(), 960, 540 - 100, 200, 100);
  r->transform().SetLocalEulerAngles({0, 0, 90});
  ExpectRect(r->ScreenRect(), 960 - 100, 540 - 200, 100, 200);
}

}  // namespace
}  // namespace wr
