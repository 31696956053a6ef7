// Checks the pictures of a MAP_12 round taken by the real window (tests/scripts/
// match_screenshots.sh passes their folder in WR_MATCH_SCREENSHOTS). The match canvas is laid
// out headless here at the picture's size to learn where its pieces stand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "content/ui/UiStyle.h"
#include "match/CountDownManager.h"
#include "match/TimeRoundManager.h"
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

float HueDistance(float a, float b) {
  float d = std::fmod(std::abs(a - b), 360.f);
  return std::min(d, 360 - d);
}

class MatchScreenshot : public test::EngineTest {
 protected:
  void SetUp() override {
    dir = std::getenv("WR_MATCH_SCREENSHOTS");
    if (!dir) GTEST_SKIP() << "run by tests/scripts/match_screenshots.sh with WR_MATCH_SCREENSHOTS set";
    EngineTest::SetUp();
  }
  // Reads one picture and lays the canvas out at its size; false when either fails.
  bool Load(const char* name) {
    std::string path = std::string(dir) + "/" + name;
    image = ScreenshotImage::Load(path);
    if (image.width == 0) return false;
    Screen::SetSize(image.width, image.height);
    GameObject* canvas = Instantiate("MatchCanvas");
    ui = canvas ? canvas->GetComponent<UIManager>() : nullptr;
    Frames(1);
    return ui != nullptr;
  }

  Rect2D RectOf(Component& c) const { return c.GetComponent<RectTransform>()->ScreenRect(); }
  // Pixels of about the hue of `color`, clearly coloured.
  auto Hue(Vec4 color, float tolerance = 20) const {
    float hue = HueSaturation(Vec3(color)).x;
    return [hue, tolerance](Vec3 c) {
      Vec2 hs = HueSaturation(c);
      return HueDistance(hs.x, hue) < tolerance && hs.y > 0.35f;
    };
  }
  // The jump button's face left of its icon.
  Rect2D JumpFace() const {
    Rect2D b = RectOf(*ui->jumpBtn);
    return {b.x + b.w * 0.12f, b.y + b.h * 0.4f, b.w * 0.12f, b.h * 0.2f};
  }

  test::FakeMatchServices services;
  const char* dir = nullptr;
  ScreenshotImage image;
  UIManager* ui = nullptr;
};

TEST_F(MatchScreenshot, CountDownOverTheCourse) {
  ASSERT_TRUE(Load("countdown.png"));
  EXPECT_GT(image.Share(JumpFace(), Hue(UiStyle::kGreen)), 0.6f) << "the jump button";
  Rect2D digit = RectOf(*ui->countDownManager);
  EXPECT_GT(image.Share(digit, Hue(UiStyle::kGold, 15)), 0.03f) << "the count-down number";
  const Rect2D sky{image.width * 0.15f, 2, image.width * 0.15f, image.height * 0.05f};
  auto lightBlue = [](Vec3 c) {
    Vec2 hs = HueSaturation(c);
    return hs.x > 190 && hs.x < 235 && hs.y > 0.12f && Luminance(c) > 0.6f;
  };
  EXPECT_GT(image.Share(sky, lightBlue), 0.8f) << "the sky at the top";
}

TEST_F(MatchScreenshot, TheRaceShowsClockAndABrightCourse) {
  ASSERT_TRUE(Load("race.png"));
  Transform& clock = ui->timeRoundManager->transform();
  clock.SetLocalPosition({555, clock.localPosition().y, 0});  // where it slid to when the round began
  Rect2D panel = RectOf(*ui->timeRoundManager);
  EXPECT_GT(image.Share(panel, [](Vec3 c) { return Luminance(c) < 0.3f; }), 0.35f) << "the clock panel";
  EXPECT_GT(image.Share(panel, [](Vec3 c) { return Luminance(c) > 0.85f; }), 0.04f) << "the clock digits";
  // The walkable course under the player is lighter than the void around it would be.
  const Rect2D course{image.width * 0.2f, image.height * 0.68f, image.width * 0.2f, image.height * 0.1f};
  EXPECT_GT(image.Share(course, [](Vec3 c) { return Luminance(c) > 0.55f; }), 0.6f);
  EXPECT_GT(image.Share(JumpFace(), Hue(UiStyle::kGreen)), 0.6f);
}

TEST_F(MatchScreenshot, TheResultStageShowsThePodiumAndTheVerdict) {
  ASSERT_TRUE(Load("result.png"));
  const Rect2D podium{image.width * 0.4f, image.height * 0.89f, image.width * 0.2f, image.height * 0.05f};
  EXPECT_GT(image.Share(podium, Hue(Vec4(1, 0.82f, 0.25f, 1), 15)), 0.5f) << "the gold podium";
  Rect2D banner = RectOf(*ui->winnerBanner);
  auto verdict = [&](Vec3 c) { return Hue(UiStyle::kGold, 15)(c) || Hue(Vec4(1, 0.38f, 0.47f, 1), 15)(c); };
  EXPECT_GT(image.Share(banner, verdict), 0.03f) << "VICTORY or DEFEAT";
  EXPECT_LT(image.Share(JumpFace(), Hue(UiStyle::kGreen)), 0.2f) << "the controls are put away";
}

}  // namespace
}  // namespace wr
