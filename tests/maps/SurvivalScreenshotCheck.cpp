// Checks the pictures of a MAP_07 and a MAP_09 round taken by the real window
// (tests/scripts/survival_screenshots.sh passes their folder in WR_SURVIVAL_SCREENSHOTS). The
// match canvas is laid out headless here at the picture's size to learn where its pieces stand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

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
using test::IsHue;
using test::Luminance;
using test::ScreenshotImage;

struct SurvivalMap {
  int scene;
  const char* floorLabel;
  std::function<bool(Vec3)> floor;  // the map's walkable colour
};
void PrintTo(const SurvivalMap& m, std::ostream* os) { *os << "scene " << m.scene; }

class SurvivalScreenshot : public test::EngineTest, public ::testing::WithParamInterface<SurvivalMap> {
 protected:
  void SetUp() override {
    dir = std::getenv("WR_SURVIVAL_SCREENSHOTS");
    if (!dir) GTEST_SKIP() << "run by tests/scripts/survival_screenshots.sh with WR_SURVIVAL_SCREENSHOTS set";
    EngineTest::SetUp();
  }
  // Reads one picture of this map and lays the canvas out at its size.
  bool Load(const std::string& shot) {
    image = ScreenshotImage::Load(std::string(dir) + "/map" + std::to_string(GetParam().scene) + "_" + shot +
                                  ".png");
    if (image.width == 0) return false;
    Screen::SetSize(image.width, image.height);
    GameObject* canvas = Instantiate("MatchCanvas");
    ui = canvas ? canvas->GetComponent<UIManager>() : nullptr;
    Frames(1);
    return ui != nullptr;
  }
  Rect2D RectOf(Component& c) const { return c.GetComponent<RectTransform>()->ScreenRect(); }
  static bool Gold(Vec3 c) {
    return IsHue(c, HueSaturation(Vec3(UiStyle::kGold)).x - 15, HueSaturation(Vec3(UiStyle::kGold)).x + 15);
  }
  // The course round the player's feet, below the middle of the picture.
  Rect2D Course() const {
    return {image.width * 0.1f, image.height * 0.72f, image.width * 0.25f, image.height * 0.12f};
  }

  test::FakeMatchServices services;
  const char* dir = nullptr;
  ScreenshotImage image;
  UIManager* ui = nullptr;
};

TEST_P(SurvivalScreenshot, CountDownOverTheMapsOwnFloor) {
  ASSERT_TRUE(Load("countdown"));
  EXPECT_GT(image.Share(RectOf(*ui->countDownManager), Gold), 0.03f) << "the count-down number";
  EXPECT_GT(image.Share(Course(), GetParam().floor), 0.4f) << GetParam().floorLabel;
  const Rect2D sky{image.width * 0.15f, 2, image.width * 0.15f, image.height * 0.05f};
  EXPECT_GT(image.Share(sky, [](Vec3 c) { return Luminance(c) > 0.6f; }), 0.8f) << "a bright sky";
}

TEST_P(SurvivalScreenshot, TheRoundCountsWhoIsLeft) {
  ASSERT_TRUE(Load("round"));
  Transform& pill = ui->playerLeft->transform();
  pill.SetLocalPosition({555, pill.localPosition().y, 0});  // where it slid to when the round began
  const Rect2D counter = RectOf(*ui->playerLeft);
  EXPECT_GT(image.Share(counter, [](Vec3 c) { return Luminance(c) < 0.35f; }), 0.35f) << "the pill";
  EXPECT_GT(image.Share(counter, [](Vec3 c) { return Luminance(c) > 0.85f; }), 0.03f) << "its digits";
  // Round the player the candy-coloured course fills the view, lighter than the dark void.
  const Rect2D middle{image.width * 0.3f, image.height * 0.3f, image.width * 0.4f, image.height * 0.5f};
  EXPECT_GT(image.Share(middle, [](Vec3 c) { return Luminance(c) > 0.3f; }), 0.5f) << "the course";
}

TEST_P(SurvivalScreenshot, TheResultStageShowsThePodiumAndTheVerdict) {
  ASSERT_TRUE(Load("result"));
  const Rect2D podium{image.width * 0.4f, image.height * 0.89f, image.width * 0.2f, image.height * 0.05f};
  EXPECT_GT(image.Share(podium, [](Vec3 c) { return IsHue(c, 30, 60); }), 0.5f) << "the gold podium";
  auto verdict = [](Vec3 c) { return Gold(c) || IsHue(c, 335, 360); };
  EXPECT_GT(image.Share(RectOf(*ui->winnerBanner), verdict), 0.03f) << "VICTORY or DEFEAT";
}

INSTANTIATE_TEST_SUITE_P(
    Maps, SurvivalScreenshot,
    ::testing::Values(SurvivalMap{7, "steel plates", [](Vec3 c) { return Luminance(c) > 0.55f; }},
                      SurvivalMap{9, "lemon hexagons", [](Vec3 c) { return IsHue(c, 38, 62); }}),
    [](const auto& info) { return "Map0" + std::to_string(info.param.scene); });

}  // namespace
}  // namespace wr
