// Checks the front end's screenshots taken by the real window (tests/scripts/home_screens.sh
// passes their folder in WR_HOME_SHOTS). Places are where the layouts put their widgets on the
// 1280 x 720 virtual display (two thirds of the 1920 x 1080 reference).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ScreenshotImage.h"

namespace wr {
namespace {

using test::HueSaturation;
using test::IsHue;
using test::kGreenHi;
using test::kGreenLo;
using test::Luminance;
using test::ScreenshotImage;

// Each test loads one or two pictures and samples small areas at fixed places, comparing hue in
// degrees, saturation or luminance with broad ranges. A layout change that moves a widget needs
// its coordinates changed here as well.
class HomeScreenshot : public ::testing::Test {
 protected:
  // Returns an empty image when the folder is not set. Tests assert a positive width first, so an
  // absent picture fails there and not in the colour checks.
  ScreenshotImage Shot(const std::string& name) {
    const char* dir = std::getenv("WR_HOME_SHOTS");
    if (!dir) return {};
    return ScreenshotImage::Load(std::string(dir) + "/" + name + ".png");
  }
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so an ordinary test run without
    // screenshots does not fail.
    if (!std::getenv("WR_HOME_SHOTS")) GTEST_SKIP() << "run by tests/scripts/home_screens.sh";
  }
};

TEST_F(HomeScreenshot, FirstLaunchShowsTheLoadingScreen) {
  ScreenshotImage img = Shot("loading");
  ASSERT_GT(img.width, 0);
  // One of the backdrops (each bar draws one): a strong colour, unlike the pale home sky.
  EXPECT_GT(HueSaturation(img.Around({60, 360}, 6)).y, 0.35f) << "the backdrop";
  // The small radius keeps the colours beside the rim out of the sample.
  EXPECT_LT(Luminance(img.Around({241, 597}, 1)), 0.2f) << "the bar's dark rim";
}

TEST_F(HomeScreenshot, HomeScreenHasPlayPillsAndTheCharacter) {
  ScreenshotImage img = Shot("home");
  ASSERT_GT(img.width, 0);
  EXPECT_TRUE(IsHue(img.Around({1000, 650}, 4), kGreenLo, kGreenHi)) << "the green Play button, bottom right";
  EXPECT_LT(Luminance(img.Around({1180, 48}, 3)), 0.35f) << "the coin pill, top right";
  EXPECT_TRUE(IsHue(img.Around({1090, 48}, 4), 40, 65)) << "the gold coin badge";
  EXPECT_TRUE(IsHue(img.Around({640, 360}, 4), 30, 60)) << "the yellow bean in the middle";
  EXPECT_TRUE(IsHue(img.Around({1213, 140}, 3), 200, 230)) << "the blue settings button";
}

TEST_F(HomeScreenshot, LowGraphicsDropsTheShadowAndDrawsTheWorldSofterButNotTheInterface) {
  ScreenshotImage normal = Shot("home"), low = Shot("home_low");
  ASSERT_GT(normal.width, 0);
  // Equal widths also make the comparisons below valid, since the same coordinates then cover the
  // same part of both pictures.
  ASSERT_EQ(low.width, normal.width) << "the picture still fills the window";
  // Two spots on the same stage, one under the bean's shadow and one in the open. Normal graphics
  // must show a luminance gap above 0.2, and low graphics must bring the two within 0.05 of each
  // other.
  const Vec2 shadowed{560, 470}, openStage{730, 515};
  EXPECT_LT(Luminance(normal.Around(shadowed, 3)), Luminance(normal.Around(openStage, 3)) - 0.2f)
      << "the bean's shadow on the stage";
  EXPECT_NEAR(Luminance(low.Around(shadowed, 3)), Luminance(low.Around(openStage, 3)), 0.05f) << "no shadow";
  const Vec2 beanFrom{530, 250}, beanTo{760, 510};
  // Fewer sharp edges mean a softer picture. If the normal one measures 10, the low one must stay
  // below 8.
  EXPECT_LT(low.EdgeEnergy(beanFrom, beanTo), 0.8f * normal.EdgeEnergy(beanFrom, beanTo))
      << "the world is drawn at a lower resolution";
  const Vec2 playFrom{880, 560}, playTo{1230, 670};
  // The interface may differ by 5 percent at the very most: against a normal 10, the low picture
  // must measure between 9.5 and 10.5.
  EXPECT_NEAR(low.EdgeEnergy(playFrom, playTo), normal.EdgeEnergy(playFrom, playTo),
              0.05f * normal.EdgeEnergy(playFrom, playTo))
      << "the Play button stays crisp";
}

TEST_F(HomeScreenshot, MapSelectionShowsCardsAndJoin) {
  ScreenshotImage img = Shot("maps");
  ASSERT_GT(img.width, 0);
  EXPECT_TRUE(IsHue(img.Around({120, 400}, 6), 200, 280)) << "the backdrop";
  EXPECT_TRUE(IsHue(img.Around({790, 672}, 3), kGreenLo, kGreenHi)) << "the green Join button";
  EXPECT_TRUE(IsHue(img.Around({640, 60}, 3), 320, 350)) << "the pink title ribbon";
  EXPECT_TRUE(IsHue(img.Around({508, 470}, 3), kGreenLo, kGreenHi)) << "the centred first map, open";
  // Hue alone tells the cards apart here: green for the centred card and orange for the one to its
  // right.
  EXPECT_TRUE(IsHue(img.Around({990, 380}, 4), 5, 35)) << "the orange second map, open after the first run";
  EXPECT_GT(Luminance(img.Around({1240, 300}, 4)), 0.5f)
      << "the third map, built now, without a coming-soon cover";
}

TEST_F(HomeScreenshot, SettingsPanelPopsOverTheDimmedHome) {
  ScreenshotImage img = Shot("settings");
  ASSERT_GT(img.width, 0);
  Vec3 panel = img.Around({950, 480}, 4);
  // Cream needs both checks, because a vivid yellow is bright as well and only its high saturation
  // gives it away.
  EXPECT_GT(Luminance(panel), 0.85f) << "the cream panel";
  EXPECT_LT(HueSaturation(panel).y, 0.15f);
  EXPECT_TRUE(IsHue(img.Around({740, 672}, 3), kGreenLo, kGreenHi)) << "the green OK button";
  EXPECT_TRUE(IsHue(img.Around({784, 211}, 2), kGreenLo, kGreenHi)) << "music is on";
  // This spot lies outside the panel, where the home screen shows through darkened.
  EXPECT_LT(Luminance(img.Around({1240, 400}, 4)), 0.45f) << "the home screen behind the veil";
}

}  // namespace
}  // namespace wr
