// Checks the pictures of the two last-standing maps taken by the real window
// (tests/scripts/last_standing_screenshots.sh passes their folder in
// WR_LAST_STANDING_SCREENSHOTS). The match canvas is laid out headless here at the picture's
// size to learn where its pieces stand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "content/ui/UiStyle.h"
#include "match/CountDownManager.h"
#include "match/PlayerLeft.h"
#include "match/UIManager.h"
#include "match/WinLoseBanner.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotImage.h"

namespace wr {
namespace {

using test::HueSaturation;
using test::Luminance;
using test::ScreenshotImage;

// Compares saved pictures with a canvas built at the same size. Load reads a picture, sets the
// screen to its size and creates the canvas, after which RectOf gives the pixel rectangle where a
// widget should be. The tests then ask what share of that rectangle has the expected hue or
// brightness. Load must succeed before any other helper is used, since they read the image and the
// ui it fills in.
class LastStandingScreenshot : public test::EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    dir = std::getenv("WR_LAST_STANDING_SCREENSHOTS");
    // The skip leaves SetUp here and the test body is not run, so Load never sees a null folder.
    if (!dir) GTEST_SKIP() << "run by tests/scripts/last_standing_screenshots.sh";
    EngineTest::SetUp();
  }
  // Reads one picture of this map and lays the canvas out at its size.
  bool Load(const std::string& shot) {
    // For scene 13 and the shot "round" the file is map13_round.png in that folder.
    image =
        ScreenshotImage::Load(std::string(dir) + "/map" + std::to_string(GetParam()) + "_" + shot + ".png");
    // A width of 0 stands for a picture that could not be read.
    if (image.width == 0) return false;
    // Set before the canvas is created, so that its rectangles come out in the picture's own
    // pixels.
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
      // Hues lie on a circle: 350 and 10 differ by 340 one way and by 20 the other, and the
      // smaller one counts. The saturation floor keeps out greys, whose hue means little.
      const float d = std::fmod(std::abs(hs.x - hue), 360.f);
      return std::min(d, 360 - d) < tolerance && hs.y > 0.35f;
    };
  }
  Rect2D JumpFace() const {
    const Rect2D b = RectOf(*ui->jumpBtn);
    // A small patch of plain button colour, from 12 to 24 % of the width and 40 to 60 % of the
    // height, clear of the icon.
    return {b.x + b.w * 0.12f, b.y + b.h * 0.4f, b.w * 0.12f, b.h * 0.2f};
  }
  // The lower half of the picture, where the course lies under the follow camera.
  Rect2D Course() const {
    return {image.width * 0.1f, image.height * 0.55f, image.width * 0.6f, image.height * 0.4f};
  }

  test::FakeMatchServices services;
  const char* dir = nullptr;
  ScreenshotImage image;
  UIManager* ui = nullptr;
};

TEST_P(LastStandingScreenshot, TheCountDownOverABrightCourse) {
  ASSERT_TRUE(Load("countdown"));
  EXPECT_GT(image.Share(JumpFace(), Hue(UiStyle::kGreen, 20)), 0.6f) << "the jump button";
  // Thin digits fill little of their rectangle, so 3 % gold is enough.
  EXPECT_GT(image.Share(RectOf(*ui->countDownManager), Hue(UiStyle::kGold, 15)), 0.03f)
      << "the count-down number";
  EXPECT_GT(image.Share(Course(), [](Vec3 c) { return Luminance(c) > 0.5f; }), 0.4f) << "light walkways";
}

TEST_P(LastStandingScreenshot, TheRoundCountsWhoIsLeft) {
  ASSERT_TRUE(Load("round"));
  Transform& pill = ui->playerLeft->transform();
  // The fresh canvas has not played the slide, so the pill is moved by hand before its rectangle
  // is read; its height is kept.
  pill.SetLocalPosition({555, pill.localPosition().y, 0});  // where it slid to when the round began
  const Rect2D left = RectOf(*ui->playerLeft);
  EXPECT_GT(image.Share(left, [](Vec3 c) { return Luminance(c) < 0.35f; }), 0.35f) << "the players-left pill";
  EXPECT_GT(image.Share(left, [](Vec3 c) { return Luminance(c) > 0.85f; }), 0.04f) << "its digits";
  EXPECT_GT(image.Share(Course(), [](Vec3 c) { return Luminance(c) > 0.5f; }), 0.4f) << "light walkways";
  EXPECT_GT(image.Share(JumpFace(), Hue(UiStyle::kGreen, 20)), 0.6f);
}

TEST_P(LastStandingScreenshot, TheResultStageShowsThePodiumAndTheVerdict) {
  ASSERT_TRUE(Load("result"));
  const Rect2D podium{image.width * 0.4f, image.height * 0.89f, image.width * 0.2f, image.height * 0.05f};
  EXPECT_GT(image.Share(podium, Hue(Vec4(1, 0.82f, 0.25f, 1), 15)), 0.5f) << "the gold podium";
  // The shot may show a win or a loss, so the gold of one and the red of the other both pass.
  auto verdict = [](Vec3 c) { return Hue(UiStyle::kGold, 15)(c) || Hue(Vec4(1, 0.38f, 0.47f, 1), 15)(c); };
  EXPECT_GT(image.Share(RectOf(*ui->winnerBanner), verdict), 0.03f) << "VICTORY or DEFEAT";
  // The same patch must be more than 60 % green while the round is on.
  EXPECT_LT(image.Share(JumpFace(), Hue(UiStyle::kGreen, 20)), 0.2f) << "the controls are put away";
}

// The values are scene numbers; they pick the picture files and also name the tests.
INSTANTIATE_TEST_SUITE_P(Maps, LastStandingScreenshot, ::testing::Values(13, 15),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Map" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace wr
