// Checks the minigames' screenshots taken by the real window (tests/scripts/minigame_screens.sh
// passes their folder in WR_MINIGAME_SHOTS). Places are where the layouts put their widgets on
// the 1280 x 720 virtual display: a board point (x, y) shows at (640 + x * 2/3, 407 - y * 2/3).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "support/ScreenshotImage.h"

namespace wr {
namespace {

using test::HueSaturation;
using test::IsHue;
using test::Luminance;
using test::ScreenshotImage;

// getenv must not return null here, as a std::string cannot be built from it. The fixture's SetUp
// skips the test when the variable is unset, so call this only from tests built on that fixture.
ScreenshotImage Shot(const std::string& name) {
  return ScreenshotImage::Load(std::string(std::getenv("WR_MINIGAME_SHOTS")) + "/" + name + ".png");
}

// Red lies across the end of the hue circle and needs two ranges: 350 falls into the first, 10
// into the second.
bool IsRed(Vec3 c) { return IsHue(c, 340, 360) || IsHue(c, 0, 15); }

// A skip in SetUp also keeps the test body from running, so no image is loaded without a folder.
class MinigameScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("WR_MINIGAME_SHOTS")) GTEST_SKIP() << "run by tests/scripts/minigame_screens.sh";
  }
};

// Every prize and results popup: the cream panel, the green claim and the orange x2 button.
class MinigameResultsScreenshot : public MinigameScreenshot,
                                  public testing::WithParamInterface<const char*> {};

TEST_P(MinigameResultsScreenshot, ShowsThePopupWithClaimAndDouble) {
  ScreenshotImage img = Shot(std::string(GetParam()) + "_results");
  // An image without width has no pixels to sample, so the test stops here.
  ASSERT_GT(img.width, 0);
  EXPECT_GT(Luminance(img.Around({420, 250}, 4)), 0.85f) << "the cream panel";
  EXPECT_TRUE(IsHue(img.Around({410, 550}, 2), test::kGreenLo, test::kGreenHi)) << "the green claim button";
  EXPECT_TRUE(IsHue(img.Around({860, 550}, 2), 20, 45)) << "the orange x2 button";
}

// Each name is the front part of a file name: knife_hit leads to knife_hit_results.png.
INSTANTIATE_TEST_SUITE_P(Games, MinigameResultsScreenshot,
                         testing::Values("treasure_hunt", "slot_machine", "knife_hit", "coin_drop",
                                         "claw_machine"));

TEST_F(MinigameScreenshot, TreasureHuntShowsClosedChestsAndTheKeyCount) {
  ScreenshotImage img = Shot("treasure_hunt_play");
  ASSERT_GT(img.width, 0);
  EXPECT_TRUE(IsHue(img.Around({250, 356}, 2), 15, 40)) << "a closed wooden chest";
  EXPECT_LT(Luminance(img.Around({1000, 470}, 3)), 0.35f) << "the dark key counter";
}

TEST_F(MinigameScreenshot, SlotMachineShowsTheRedCabinetItsReelsAndPull) {
  ScreenshotImage img = Shot("slot_machine_play");
  ASSERT_GT(img.width, 0);
  EXPECT_TRUE(IsRed(img.Around({213, 607}, 3))) << "the red cabinet";
  EXPECT_GT(Luminance(img.Around({367, 427}, 3)), 0.8f) << "a light reel";
  EXPECT_TRUE(IsHue(img.Around({910, 640}, 3), test::kGreenLo, test::kGreenHi)) << "the green pull button";
}

TEST_F(MinigameScreenshot, KnifeHitShowsTheColouredWheelAndThrow) {
  ScreenshotImage img = Shot("knife_hit_play");
  ASSERT_GT(img.width, 0);
  std::set<int> hues;
  // Eight points, 45 degrees apart, on a circle of 113 pixels round (507, 360). The diagonal ones
  // lie 80 pixels off both ways, since 113 * 0.707 is about 80.
  for (Vec2 p : {Vec2{620, 360}, Vec2{394, 360}, Vec2{507, 247}, Vec2{507, 473}, Vec2{587, 280},
                 Vec2{427, 280}, Vec2{587, 440}, Vec2{427, 440}}) {
    Vec2 hs = HueSaturation(img.Around(p, 3));
    // Hues are counted in bins of 30 degrees, so 200 goes into bin 6. Pale samples are left out
    // because their hue says little.
    if (hs.y > 0.35f) hues.insert(static_cast<int>(hs.x / 30));
  }
  EXPECT_GE(hues.size(), 4u) << "sectors of four colours at least";
  EXPECT_TRUE(IsHue(img.Around({910, 640}, 3), test::kGreenLo, test::kGreenHi)) << "the green throw button";
}

TEST_F(MinigameScreenshot, CoinDropShowsTheDarkBoardItsSlotsAndDrop) {
  ScreenshotImage img = Shot("coin_drop_play");
  ASSERT_GT(img.width, 0);
  EXPECT_LT(Luminance(img.Around({500, 310}, 3)), 0.3f) << "the dark backboard";
  EXPECT_GT(Luminance(img.Around({262, 668}, 2)), 0.8f) << "a light slot";
  EXPECT_TRUE(IsHue(img.Around({910, 640}, 3), test::kGreenLo, test::kGreenHi)) << "the green drop button";
}

TEST_F(MinigameScreenshot, ClawMachineShowsTheGlassBoxAndGrab) {
  ScreenshotImage img = Shot("claw_machine_play");
  ASSERT_GT(img.width, 0);
  // This range and the button's overlap from 200 to 225, so the two checks rely on their sample
  // points and not on telling the blues apart.
  EXPECT_TRUE(IsHue(img.Around({600, 300}, 3), 190, 225)) << "the blue glass";
  EXPECT_TRUE(IsHue(img.Around({1020, 640}, 3), 200, 230)) << "the blue steering button";
}

}  // namespace
}  // namespace wr
