// Checks the pictures of the score maps taken by the real window (tests/scripts/
// scoring_screenshots.sh passes their folder in WR_SCORING_SCREENSHOTS). The match canvas is
// laid out headless here at the picture's size to learn where its pieces stand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "content/ui/UiStyle.h"
#include "match/ScoreShowManager.h"
#include "match/TimeRoundManager.h"
#include "match/UIManager.h"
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

class ScoringScreenshot : public test::EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    dir = std::getenv("WR_SCORING_SCREENSHOTS");
    if (!dir) GTEST_SKIP() << "run by tests/scripts/scoring_screenshots.sh with WR_SCORING_SCREENSHOTS set";
    EngineTest::SetUp();
  }
  // Reads one picture and lays the canvas out at its size; false when either fails.
  bool Load(const std::string& shot) {
    image = ScreenshotImage::Load(std::string(dir) + "/" + shot + "_" + std::to_string(GetParam()) + ".png");
    if (image.width == 0) return false;
    Screen::SetSize(image.width, image.height);
    GameObject* canvas = Instantiate("MatchCanvas");
    ui = canvas ? canvas->GetComponent<UIManager>() : nullptr;
    Frames(1);
    return ui != nullptr;
  }
  Rect2D RectOf(GameObject& o) const { return o.GetComponent<RectTransform>()->ScreenRect(); }
  // A slid-in panel's rect, where the round moved it to.
  Rect2D SlidTo(GameObject& o, float x) {
    Transform& t = o.transform();
    t.SetLocalPosition({x, t.localPosition().y, 0});
    return RectOf(o);
  }
  bool IsGemMine() const { return GetParam() == 4; }

  test::FakeMatchServices services;
  const char* dir = nullptr;
  ScreenshotImage image;
  UIManager* ui = nullptr;
};

auto ScoringPurple = [](Vec3 c) {
  Vec2 hs = HueSaturation(c);
  return hs.x > 250 && hs.x < 280 && hs.y > 0.35f;
};
auto ScoringDark = [](Vec3 c) { return Luminance(c) < 0.3f; };

TEST_P(ScoringScreenshot, TheCountDownShowsABrightArenaUnderASky) {
  ASSERT_TRUE(Load("countdown"));
  const Rect2D sky{image.width * 0.3f, 2, image.width * 0.4f, image.height * 0.04f};
  EXPECT_GT(image.Share(sky, [](Vec3 c) { return HueSaturation(c).x > 190 && Luminance(c) > 0.6f; }), 0.8f);
  // The walkable floor round the player is lighter than the void would be.
  const Rect2D floor{image.width * 0.05f, image.height * 0.62f, image.width * 0.25f, image.height * 0.1f};
  EXPECT_GT(image.Share(floor, [](Vec3 c) { return Luminance(c) > 0.55f; }), 0.6f);
  // Only the gem mine has the mine button.
  const float mine = image.Share(RectOf(*ui->mineButton), ScoringPurple);
  if (IsGemMine()) {
    EXPECT_GT(mine, 0.3f) << "the mine button";
  } else {
    EXPECT_LT(mine, 0.05f) << "no mine button";
  }
}

TEST_P(ScoringScreenshot, MidRoundTheBoardAndTheClockAreIn) {
  ASSERT_TRUE(Load("round"));
  Rect2D board = SlidTo(ui->scoreShowManager->gameObject(), -500);
  EXPECT_GT(image.Share(board, ScoringDark), 0.3f) << "the score board";
  EXPECT_GT(image.Share(board, [](Vec3 c) { return Luminance(c) > 0.85f; }), 0.008f) << "its names";
  Rect2D clock = SlidTo(ui->timeRoundManager->gameObject(), 555);
  EXPECT_GT(image.Share(clock, ScoringDark), 0.35f) << "the clock";
  if (IsGemMine()) {
    EXPECT_GT(image.Share(RectOf(*ui->gemProcess), ScoringDark), 0.3f) << "the gem bar";
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, ScoringScreenshot, ::testing::Values(4, 6, 8));

}  // namespace
}  // namespace wr
