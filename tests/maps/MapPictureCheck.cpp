// Checks the pictures of whole rounds taken by the real window (tests/scripts/map_pictures.sh
// passes their folder in WR_MAP_PICTURES, one `map<scene>_<shot>.png` per shot). The match
// canvas is laid out headless here at the picture's size to learn where its pieces stand;
// each map's table row says what a player must see on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/ui/UiStyle.h"
#include "match/CountDownManager.h"
#include "match/PlayerLeft.h"
#include "match/ScoreShowManager.h"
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
using test::IsHue;
using test::Luminance;
using test::ScreenshotImage;
using ColourTest = std::function<bool(Vec3)>;

// Clearly coloured pixels of about the hue of `color`.
ColourTest HueNear(Vec4 color, float tolerance) {
  // Only the hue of the given colour matters, not its brightness. It is worked out once and copied
  // into the returned test, which can therefore outlive this call.
  const float hue = HueSaturation(Vec3(color)).x;
  return [hue, tolerance](Vec3 c) {
    const Vec2 hs = HueSaturation(c);
    const float d = std::fmod(std::abs(hs.x - hue), 360.f);
    // The shorter way round the colour circle: for hues 355 and 5 the difference is 350, so 360 -
    // 350 = 10 is compared. Pale pixels fail on saturation whatever their hue.
    return std::min(d, 360 - d) < tolerance && hs.y > 0.35f;
  };
}
ColourTest LighterThan(float luminance) {
  return [luminance](Vec3 c) { return Luminance(c) > luminance; };
}
ColourTest DarkerThan(float luminance) {
  return [luminance](Vec3 c) { return Luminance(c) < luminance; };
}

// A part of the picture, in fractions of its size, that must mostly show one kind of colour.
struct Area {
  // Printed when the check fails, so it should name what the player ought to see there.
  const char* label;
  // Left, top, width and height, each from 0 to 1, so one row fits a picture of any size.
  float x, y, w, h;
  ColourTest colour;
  float share;  // at least this share of its pixels
};

// Common ground of the three picture suites. Load has to come first in a test: it fills in the
// image and the ui that the other helpers read. Those helpers turn a widget or an Area into a
// pixel rectangle and measure how much of it passes a ColourTest.
class MapPicture : public test::EngineTest {
 protected:
  void SetUp() override {
    dir = std::getenv("WR_MAP_PICTURES");
    // Without the folder the test ends here, before the engine is set up, and its body is not run.
    if (!dir) GTEST_SKIP() << "run by tests/scripts/map_pictures.sh";
    EngineTest::SetUp();
  }
  // Reads one picture and lays the canvas out at its size; false when either fails.
  bool Load(int scene, const std::string& shot) {
    image = ScreenshotImage::Load(std::string(dir) + "/map" + std::to_string(scene) + "_" + shot + ".png");
    // An unreadable picture has width 0. The callers assert on the result, so they stop before
    // using a missing ui.
    if (image.width == 0) return false;
    // The canvas must be created after this, or its rectangles would not match the picture's
    // pixels.
    Screen::SetSize(image.width, image.height);
    GameObject* canvas = Instantiate("MatchCanvas");
    ui = canvas ? canvas->GetComponent<UIManager>() : nullptr;
    Frames(1);
    return ui != nullptr;
  }
  Rect2D RectOf(GameObject& o) const { return o.GetComponent<RectTransform>()->ScreenRect(); }
  Rect2D RectOf(Component& c) const { return RectOf(c.gameObject()); }
  // A panel's rect once it has slid to local x, where the round moved it.
  Rect2D SlidTo(Component& c, float x) const {
    Transform& t = c.transform();
    // Moves the panel for good on this canvas, not just for the measurement. It is needed because
    // the canvas built here has not gone through the start of a round; the height stays as it was.
    t.SetLocalPosition({x, t.localPosition().y, 0});
    return RectOf(c);
  }
  // The jump button's face left of its icon.
  float JumpFaceShare() const {
    const Rect2D b = RectOf(*ui->jumpBtn);
    // On a button 200 by 200 this is a patch 24 wide and 40 high, starting 24 from the left and 80
    // from the top.
    return image.Share({b.x + b.w * 0.12f, b.y + b.h * 0.4f, b.w * 0.12f, b.h * 0.2f},
                       HueNear(UiStyle::kGreen, 20));
  }
  void ExpectAreas(const std::vector<Area>& areas) const {
    for (const Area& a : areas) {
      // On a 1280 by 720 picture an area of 0.1, 0.55, 0.6, 0.4 becomes 128, 396, 768, 288 in
      // pixels.
      const Rect2D r{image.width * a.x, image.height * a.y, image.width * a.w, image.height * a.h};
      // Strictly more than the share is asked for. A failed area does not stop the loop, so one
      // run reports them all.
      EXPECT_GT(image.Share(r, a.colour), a.share) << a.label;
    }
  }
  // A dark pill with light digits.
  void ExpectPanel(const Rect2D& panel, float dark, float darkShare, float digitShare,
                   const char* label) const {
    EXPECT_GT(image.Share(panel, DarkerThan(dark)), darkShare) << label;
    // The digits are measured over the whole panel, not their own box, which is why the callers
    // ask for a few percent at most.
    EXPECT_GT(image.Share(panel, LighterThan(0.85f)), digitShare) << label << "'s digits";
  }

  test::FakeMatchServices services;
  const char* dir = nullptr;
  ScreenshotImage image;
  UIManager* ui = nullptr;
};

// The walkways need not fill the area: gaps, participants and shadows may take up to 60 % of it.
const Area kLightWalkways{"light walkways", 0.1f, 0.55f, 0.6f, 0.4f, LighterThan(0.5f), 0.4f};
const Area kBrightSky{"a bright sky", 0.15f, 0.f, 0.15f, 0.05f, LighterThan(0.6f), 0.8f};

// --- The count-down -------------------------------------------------------------------------

struct CountDownPicture {
  int scene;
  // When false the button is simply not checked; the row does not claim that it is absent. The
  // same goes for countDown.
  bool controls;                   // the jump button is drawn
  bool countDown;                  // the gold count-down number is drawn
  // Three states: empty skips the check, true wants the button drawn, false wants it missing.
  std::optional<bool> mineButton;  // the score maps: only the gem mine has it
  std::vector<Area> areas;
};
// Lets GoogleTest name the scene in a failure instead of dumping the bytes of the row.
void PrintTo(const CountDownPicture& p, std::ostream* os) { *os << "scene " << p.scene; }

class CountDownPictures : public MapPicture, public ::testing::WithParamInterface<CountDownPicture> {};

TEST_P(CountDownPictures, ShowTheMapAndTheControls) {
  const CountDownPicture& p = GetParam();
  ASSERT_TRUE(Load(p.scene, "countdown"));
  if (p.controls) {
    EXPECT_GT(JumpFaceShare(), 0.6f) << "the jump button";
  }
  if (p.countDown) {
    EXPECT_GT(image.Share(RectOf(*ui->countDownManager), HueNear(UiStyle::kGold, 15)), 0.03f)
        << "the count-down number";
  }
  // Asks whether the row has an opinion at all; the value itself is read inside.
  if (p.mineButton) {
    // The canvas built here has the button on every map, so its rectangle is known even where the
    // picture should not show it.
    const float purple = image.Share(RectOf(*ui->mineButton), [](Vec3 c) { return IsHue(c, 250, 280); });
    if (*p.mineButton) {
      EXPECT_GT(purple, 0.3f) << "the mine button";
    } else {
      // A small allowance rather than zero, as the scene behind may have a few purple pixels
      // there.
      EXPECT_LT(purple, 0.05f) << "no mine button";
    }
  }
  ExpectAreas(p.areas);
}

const ColourTest kLightBlueSky = [](Vec3 c) {
  const Vec2 hs = HueSaturation(c);
  // Takes a much paler blue than HueNear would, since a saturation of 0.12 is enough here against
  // 0.35 there.
  return hs.x > 190 && hs.x < 235 && hs.y > 0.12f && Luminance(c) > 0.6f;
};
// Shared by the three score maps. Its sky test has neither an upper hue limit nor a saturation
// floor, so it is looser than kLightBlueSky.
const std::vector<Area> kScoreArena{
    {"a sky", 0.3f, 0.f, 0.4f, 0.04f, [](Vec3 c) { return HueSaturation(c).x > 190 && Luminance(c) > 0.6f; },
     0.8f},
    {"the floor round the player", 0.05f, 0.62f, 0.25f, 0.1f, LighterThan(0.55f), 0.6f}};

// The scene number becomes the test's name, and names must be unique within a suite, so a scene
// can have one row here.
INSTANTIATE_TEST_SUITE_P(
    Maps, CountDownPictures,
    ::testing::Values(
        CountDownPicture{
            12, true, true, {}, {{"the sky at the top", 0.15f, 0.f, 0.15f, 0.05f, kLightBlueSky, 0.8f}}},
        CountDownPicture{3, true, true, {}, {kLightWalkways}},
        CountDownPicture{5, true, true, {}, {kLightWalkways}},
        CountDownPicture{14, true, true, {}, {kLightWalkways}},
        CountDownPicture{13, true, true, {}, {kLightWalkways}},
        CountDownPicture{15, true, true, {}, {kLightWalkways}},
        CountDownPicture{7,
                         false,
                         true,
                         {},
                         {{"steel plates", 0.1f, 0.72f, 0.25f, 0.12f, LighterThan(0.55f), 0.4f}, kBrightSky}},
        CountDownPicture{
            9,
            false,
            true,
            {},
            {{"lemon hexagons", 0.1f, 0.72f, 0.25f, 0.12f, [](Vec3 c) { return IsHue(c, 38, 62); }, 0.4f},
             kBrightSky}},
        CountDownPicture{4, false, false, true, kScoreArena},
        CountDownPicture{6, false, false, false, kScoreArena},
        CountDownPicture{8, false, false, false, kScoreArena}),
    [](const auto& info) { return "Map" + std::to_string(info.param.scene); });

// --- The round under way --------------------------------------------------------------------

enum class Counter { None, PlayersLeft, Clock, ScoreBoard };

// What one map must show in the middle of a round. An empty list of areas leaves just the counter
// and the controls to check.
struct RoundPicture {
  int scene;
  Counter counter;
  bool controls;
  std::vector<Area> areas;
};
void PrintTo(const RoundPicture& p, std::ostream* os) { *os << "scene " << p.scene; }

class RoundPictures : public MapPicture, public ::testing::WithParamInterface<RoundPicture> {};

TEST_P(RoundPictures, ShowTheCountersOverTheCourse) {
  const RoundPicture& p = GetParam();
  ASSERT_TRUE(Load(p.scene, "round"));
  // The counters stand where they slid to when the round began.
  switch (p.counter) {
    // The last three numbers are the darkness limit, the share that must be below it and the share
    // the light digits must reach.
    case Counter::PlayersLeft:
      ExpectPanel(SlidTo(*ui->playerLeft, 555), 0.35f, 0.35f, 0.03f, "the players-left pill");
      break;
    case Counter::Clock:
      ExpectPanel(SlidTo(*ui->timeRoundManager, 555), 0.3f, 0.35f, 0.04f, "the clock");
      break;
    case Counter::ScoreBoard:
      // The board slides to the other side, hence the negative x. Its digits need less than 1 % of
      // its area.
      ExpectPanel(SlidTo(*ui->scoreShowManager, -500), 0.3f, 0.3f, 0.008f, "the score board");
      // Score maps show the clock as well; here just its dark body is checked, not its digits.
      EXPECT_GT(image.Share(SlidTo(*ui->timeRoundManager, 555), DarkerThan(0.3f)), 0.35f) << "the clock";
      // The gem bar belongs to the gem mine, scene 4. It is measured where the canvas places it,
      // without a slide.
      if (p.scene == 4) {
        EXPECT_GT(image.Share(RectOf(*ui->gemProcess), DarkerThan(0.3f)), 0.3f) << "the gem bar";
      }
      break;
    // Nothing is measured for these maps, so the controls and the areas carry the whole check.
    case Counter::None:
      break;
  }
  if (p.controls) {
    EXPECT_GT(JumpFaceShare(), 0.6f) << "the controls";
  }
  ExpectAreas(p.areas);
}

// Round the player the candy-coloured course fills the view, lighter than the dark void.
const Area kCourseInView{"the course", 0.3f, 0.3f, 0.4f, 0.5f, LighterThan(0.3f), 0.5f};

// Scenes 3, 5 and 14 ask for 30 % light walkways during the round, less than the 40 % of
// kLightWalkways, which 13 and 15 still use.
INSTANTIATE_TEST_SUITE_P(
    Maps, RoundPictures,
    ::testing::Values(
        RoundPicture{12,
                     Counter::Clock,
                     true,
                     {{"the course under the player", 0.2f, 0.68f, 0.2f, 0.1f, LighterThan(0.55f), 0.6f}}},
        RoundPicture{
            3, Counter::None, true, {{"light walkways", 0.1f, 0.55f, 0.6f, 0.4f, LighterThan(0.5f), 0.3f}}},
        RoundPicture{
            5, Counter::None, true, {{"light walkways", 0.1f, 0.55f, 0.6f, 0.4f, LighterThan(0.5f), 0.3f}}},
        RoundPicture{
            14, Counter::None, true, {{"light walkways", 0.1f, 0.55f, 0.6f, 0.4f, LighterThan(0.5f), 0.3f}}},
        RoundPicture{13, Counter::PlayersLeft, true, {kLightWalkways}},
        RoundPicture{15, Counter::PlayersLeft, true, {kLightWalkways}},
        RoundPicture{7, Counter::PlayersLeft, false, {kCourseInView}},
        RoundPicture{9, Counter::PlayersLeft, false, {kCourseInView}},
        RoundPicture{4, Counter::ScoreBoard, false, {}}, RoundPicture{6, Counter::ScoreBoard, false, {}},
        RoundPicture{8, Counter::ScoreBoard, false, {}}),
    [](const auto& info) { return "Map" + std::to_string(info.param.scene); });

// --- The result stage -----------------------------------------------------------------------

class ResultPictures : public MapPicture, public ::testing::WithParamInterface<int> {};

TEST_P(ResultPictures, ShowThePodiumAndTheVerdict) {
  ASSERT_TRUE(Load(GetParam(), "result"));
  // A flat strip at the bottom centre, from 40 to 60 % across and 89 to 94 % down.
  const Rect2D podium{image.width * 0.4f, image.height * 0.89f, image.width * 0.2f, image.height * 0.05f};
  EXPECT_GT(image.Share(podium, HueNear(Vec4(1, 0.82f, 0.25f, 1), 15)), 0.5f) << "the gold podium";
  const ColourTest gold = HueNear(UiStyle::kGold, 15), red = HueNear(Vec4(1, 0.38f, 0.47f, 1), 15);
  // Either verdict passes, since the row does not say who won. Both colours are counted together
  // against the 3 %.
  EXPECT_GT(image.Share(RectOf(*ui->winnerBanner), [&](Vec3 c) { return gold(c) || red(c); }), 0.03f)
      << "VICTORY or DEFEAT";
  // The count-down and round checks want over 60 % green in this patch, so a button still drawn
  // would clearly fail.
  EXPECT_LT(JumpFaceShare(), 0.2f) << "the controls are put away";
}

// The score maps 4, 6 and 8 have no row here, so no result picture is needed for them.
INSTANTIATE_TEST_SUITE_P(Maps, ResultPictures, ::testing::Values(12, 3, 5, 14, 13, 15, 7, 9),
                         [](const auto& info) { return "Map" + std::to_string(info.param); });

}  // namespace
}  // namespace wr
