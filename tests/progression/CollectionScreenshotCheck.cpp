// Checks the collection screens' screenshots taken by the real window
// (tests/scripts/collection_screens.sh passes their folder in WR_COLLECTION_SHOTS). Places are
// where the layouts put their widgets on the 1280 x 720 virtual display.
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

// Samples saved pictures at fixed pixels and compares them with loose hue and brightness ranges,
// so a widget moved in its layout can fail a check although the screen still looks right.
class CollectionScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so an ordinary test run
    // without the variable reports these tests as skipped.
    if (!std::getenv("WR_COLLECTION_SHOTS")) GTEST_SKIP() << "run by tests/scripts/collection_screens.sh";
  }
  // Relies on the check in SetUp: building a std::string from the null pointer that getenv returns
  // for an unset variable would be undefined behaviour.
  static ScreenshotImage Shot(const std::string& name) {
    return ScreenshotImage::Load(std::string(std::getenv("WR_COLLECTION_SHOTS")) + "/" + name + ".png");
  }
  // How many of the points show clearly different saturated hues (30 degree bins).
  static std::size_t DistinctHues(const ScreenshotImage& img, std::initializer_list<Vec2> points) {
    std::set<int> bins;
    for (Vec2 p : points) {
      Vec2 hs = HueSaturation(img.Around(p, 3));
      // The saturation floor keeps white and grey samples out of the count. Hues 31 and 59 share
      // bin 1, while 59 and 61 fall in bins 1 and 2; reds on the two sides of 0 also split, 350
      // into bin 11 and 10 into bin 0.
      if (hs.y > 0.35f) bins.insert(static_cast<int>(hs.x / 30));
    }
    return bins.size();
  }
};

TEST_F(CollectionScreenshot, SkinShopShowsTheCardsAndTheUnlockButton) {
  ScreenshotImage img = Shot("skin_shop");
  // An ASSERT, so that the test ends here instead of sampling a picture that has no pixels.
  ASSERT_GT(img.width, 0);
  EXPECT_GT(Luminance(img.Around({1200, 240}, 4)), 0.85f) << "the cream panel";
  EXPECT_TRUE(IsHue(img.Around({850, 615}, 3), test::kGreenLo, test::kGreenHi)) << "the green unlock button";
  EXPECT_TRUE(IsHue(img.Around({995, 150}, 3), 250, 290)) << "the purple title ribbon";
  EXPECT_GT(Luminance(img.Around({790, 450}, 3)), 0.85f) << "the worn skin's card, lit";
  EXPECT_LT(Luminance(img.Around({1000, 330}, 3)), 0.5f) << "a locked card, darkened";
  EXPECT_TRUE(IsHue(img.Around({320, 460}, 4), 30, 60)) << "the yellow bean on the preview";
}

TEST_F(CollectionScreenshot, UnlockWheelShowsColouredSectorsUnderThePointer) {
  ScreenshotImage img = Shot("unlock_wheel");
  ASSERT_GT(img.width, 0);
  // Six points have to yield four bins, so two of them may repeat a colour or land on a pale spot.
  EXPECT_GE(DistinctHues(img, {{575, 250}, {480, 300}, {720, 280}, {470, 460}, {560, 560}, {690, 590}}), 4u)
      << "sectors of four colours at least";
  EXPECT_TRUE(IsHue(img.Around({615, 420}, 2), 40, 65)) << "the gold hub";
  // Red straddles the point where hue wraps from 360 to 0, so it takes two ranges joined by an or.
  EXPECT_TRUE(IsHue(img.Around({650, 160}, 2), 345, 360) || IsHue(img.Around({650, 160}, 2), 0, 15))
      << "the red pointer";
}

TEST_F(CollectionScreenshot, PetShopShowsPricesThePetAndTheBuyButton) {
  ScreenshotImage img = Shot("pet_shop");
  ASSERT_GT(img.width, 0);
  EXPECT_TRUE(IsHue(img.Around({860, 620}, 3), 20, 45)) << "the orange buy button";
  EXPECT_TRUE(IsHue(img.Around({1000, 140}, 3), test::kGreenLo, test::kGreenHi)) << "the green title ribbon";
  EXPECT_TRUE(IsHue(img.Around({1170, 330}, 2), 5, 45)) << "the brown pet on its card";
  EXPECT_TRUE(IsHue(img.Around({475, 520}, 3), 15, 45)) << "the pet beside the preview bean";
}

TEST_F(CollectionScreenshot, QuestPanelShowsTheWeeklyTrackAndDailyClaims) {
  ScreenshotImage img = Shot("quests");
  ASSERT_GT(img.width, 0);
  EXPECT_TRUE(IsHue(img.Around({240, 150}, 3), 20, 45)) << "the orange title ribbon";
  EXPECT_TRUE(IsHue(img.Around({560, 560}, 3), test::kGreenLo, test::kGreenHi)) << "a green claim button";
  // Both track samples lie at height 380, so the fill has to end somewhere between x 250 and x
  // 550; the shot needs a partly filled week.
  EXPECT_TRUE(IsHue(img.Around({250, 380}, 2), 45, 65)) << "the filled part of the weekly track";
  EXPECT_LT(Luminance(img.Around({550, 380}, 2)), 0.3f) << "the part still to fill";
  EXPECT_GT(Luminance(img.Around({200, 470}, 3)), 0.8f) << "the cream panel";
}

TEST_F(CollectionScreenshot, FortuneWheelShowsSectorsCountersAndSpin) {
  ScreenshotImage img = Shot("fortune_wheel");
  ASSERT_GT(img.width, 0);
  EXPECT_GE(
      DistinctHues(img, {{600, 260}, {700, 330}, {720, 420}, {650, 520}, {560, 560}, {450, 500}, {430, 400}}),
      5u)
      << "sectors of five colours at least";
  EXPECT_TRUE(IsHue(img.Around({920, 620}, 3), test::kGreenLo, test::kGreenHi)) << "the green spin button";
  EXPECT_LT(Luminance(img.Around({1060, 330}, 3)), 0.35f) << "a dark counter pill";
  EXPECT_TRUE(IsHue(img.Around({600, 200}, 2), 345, 360) || IsHue(img.Around({600, 200}, 2), 0, 15))
      << "the red pointer";
}

}  // namespace
}  // namespace wr
