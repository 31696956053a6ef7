// Panels parked off screen stay wholly off it at every phone shape, also when they carry a
// canvas of their own to draw above the rest (the unlock wheel).
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/ScreenFitSlide.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

struct ParkCase {
  int width, height;
  bool raised;  // the panel has a nested canvas for its draw order
};

class ScreenFitSlideTest : public test::EngineTest, public ::testing::WithParamInterface<ParkCase> {};

TEST_P(ScreenFitSlideTest, AScreenHighPanelParkedBelowLeavesNoneOfItOnScreen) {
  const ParkCase c = GetParam();
  Screen::SetSize(c.width, c.height);
  Canvas* canvas = Canvas::Create("Screen");
  canvas->expandToFitReference = true;
  RectTransform* panel = RectTransform::Create("Panel", &canvas->rect());
  panel->Stretch();
  if (c.raised) panel->gameObject().AddComponent<Canvas>()->overrideSorting = true;
  constexpr float kDesignedParkY = -1111;  // below a 16:9 screen
  const float parked = screenfitslide::ParkedY(panel->transform(), kDesignedParkY);
  const float screenBottom = -canvas->referenceSizeOnScreen().y / 2;
  EXPECT_LE(parked + panel->size().y / 2, screenBottom) << c.width << "x" << c.height;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitSlideTest,
                         ::testing::Values(ParkCase{1440, 1080, false}, ParkCase{1440, 1080, true},
                                           ParkCase{1920, 1080, true}, ParkCase{2520, 1080, true}));

}  // namespace
}  // namespace wr
