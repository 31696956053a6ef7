// Checks the pictures of the three courses taken by the real window
// (tests/scripts/race_screens.sh passes their folder in WR_RACE_SCREENSHOTS). The match
// canvas is laid out headless here at the picture's size to learn where its pieces stand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "content/ui/UiStyle.h"
#include "match/CountDownManager.h"
#include "match/UIManager.h"
#include "match/WinLoseBanner.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotImage.h"

namespace wr {
namespace {

using test::HueSaturation;
using test::Luminance;
using test::ScreenshotImage;

// Compares pictures of a real run with the places where a freshly built match canvas puts its
// pieces. Each test first calls Load, which fills image and ui and sets the screen to the
// picture's size; after that, the share of pixels with an expected hue or brightness inside a
// rectangle decides. The shares are loose limits, not exact pixel matches.
class RaceScreenshot : public test::EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    dir = std::getenv("WR_RACE_SCREENSHOTS");
    // The skip leaves SetUp at once and the test body does not run, so a plain test run without
    // pictures does not fail.
    if (!dir) GTEST_SKIP() << "run by tests/scripts/race_screens.sh";
    EngineTest::SetUp();
  }
  // For course 3 and "round" this reads map3_round.png. False means no picture or no UIManager, so
  // the callers assert on it before they use ui.
  bool Load(const std::string& shot) {
    image =
        ScreenshotImage::Load(std::string(dir) + "/map" + std::to_string(GetParam()) + "_" + shot + ".png");
    if (image.width == 0) return false;
    // The size is set before the canvas is made and a frame is run, so the rectangles read later
    // are in this picture's pixels.
    Screen::SetSize(image.width, image.height);
    GameObject* canvas = Instantiate("MatchCanvas");
    ui = canvas ? canvas->GetComponent<UIManager>() : nullptr;
    Frames(1);
    return ui != nullptr;
  }
  Rect2D RectOf(Component& c) const { return c.GetComponent<RectTransform>()->ScreenRect(); }
  static auto Hue(Vec4 color, float tolerance) {
    const float hue = HueSaturation(Vec3(color)).x;
    return [hue, tolerance](Vec3 c) {
      const Vec2 hs = HueSaturation(c);
      // Hue is a circle: 350 and 10 differ by 340 one way but 20 the other, and the shorter way
      // counts. The saturation floor drops near-greys, whose hue means little.
      const float d = std::fmod(std::abs(hs.x - hue), 360.f);
      return std::min(d, 360 - d) < tolerance && hs.y > 0.35f;
    };
  }
  // A small patch left of the middle: on a button 200 pixels wide and high it covers 24 to 48
  // across and 80 to 120 down.
  Rect2D JumpFace() const {
    const Rect2D b = RectOf(*ui->jumpBtn);
    return {b.x + b.w * 0.12f, b.y + b.h * 0.4f, b.w * 0.12f, b.h * 0.2f};
  }
  // The lower middle of the picture, where the course lies under the follow camera.
  float LightCourse() const {
    const Rect2D course{image.width * 0.1f, image.height * 0.55f, image.width * 0.6f, image.height * 0.4f};
    return image.Share(course, [](Vec3 c) { return Luminance(c) > 0.5f; });
  }

  test::FakeMatchServices services;
  const char* dir = nullptr;
  ScreenshotImage image;
  UIManager* ui = nullptr;
};

TEST_P(RaceScreenshot, TheCountDownOverABrightCourse) {
  ASSERT_TRUE(Load("countdown"));
  EXPECT_GT(image.Share(JumpFace(), Hue(UiStyle::kGreen, 20)), 0.6f) << "the jump button";
  // The number covers little of its rectangle, so 3% is enough here, while the patch of button
  // face must be mostly green.
  EXPECT_GT(image.Share(RectOf(*ui->countDownManager), Hue(UiStyle::kGold, 15)), 0.03f)
      << "the count-down number";
  EXPECT_GT(LightCourse(), 0.4f) << "light walkways";
}

TEST_P(RaceScreenshot, TheRaceUnderWayOnTheCourse) {
  ASSERT_TRUE(Load("round"));
  EXPECT_GT(LightCourse(), 0.3f) << "light walkways";
  EXPECT_GT(image.Share(JumpFace(), Hue(UiStyle::kGreen, 20)), 0.6f) << "the controls";
}

TEST_P(RaceScreenshot, TheResultStageShowsThePodiumAndTheVerdict) {
  ASSERT_TRUE(Load("result"));
  // Placed by shares of the picture, since no canvas piece gives its rectangle: 40 to 60% across
  // and 89 to 94% down.
  const Rect2D podium{image.width * 0.4f, image.height * 0.89f, image.width * 0.2f, image.height * 0.05f};
  EXPECT_GT(image.Share(podium, Hue(Vec4(1, 0.82f, 0.25f, 1), 15)), 0.5f) << "the gold podium";
  // Either colour passes, because the test does not fix whether the player won or lost.
  auto verdict = [](Vec3 c) { return Hue(UiStyle::kGold, 15)(c) || Hue(Vec4(1, 0.38f, 0.47f, 1), 15)(c); };
  EXPECT_GT(image.Share(RectOf(*ui->winnerBanner), verdict), 0.03f) << "VICTORY or DEFEAT";
  // The new canvas tells where the button stands during play; in the picture that patch must have
  // lost its green.
  EXPECT_LT(image.Share(JumpFace(), Hue(UiStyle::kGreen, 20)), 0.2f) << "the controls are put away";
}

INSTANTIATE_TEST_SUITE_P(Maps, RaceScreenshot, ::testing::Values(3, 5, 14),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Names the cases Map3, Map5 and Map14, so a test filter can pick a
                           // course by its scene number.
                           return "Map" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace wr
