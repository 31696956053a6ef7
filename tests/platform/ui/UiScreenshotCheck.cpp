// Checks a screenshot of the interface demo taken by the real window (tests/scripts/
// ui_screenshot.sh passes it in WR_UI_SCREENSHOT). The same scene is laid out headless here to
// learn where the Play button and its label stand in the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotImage.h"

namespace wr {
namespace {

using test::HueSaturation;
using test::Luminance;
using test::ScreenshotImage;

class UiScreenshot : public test::EngineTest {
 protected:
  void SetUp() override {
    const char* path = std::getenv("WR_UI_SCREENSHOT");
    if (!path) GTEST_SKIP() << "run by tests/scripts/ui_screenshot.sh with WR_UI_SCREENSHOT set";
    image = ScreenshotImage::Load(path);
    ASSERT_GT(image.width, 0) << "cannot read " << path;
    EngineTest::SetUp();
    Screen::SetSize(image.width, image.height);
    SceneManager::LoadSceneNow(SceneManager::SceneNumber("UI_DEMO"));
    Frames(60);
    GameObject* play = GameObject::Find("PlayButton");
    ASSERT_NE(play, nullptr);
    button = play->GetComponent<RectTransform>()->ScreenRect();
    Text* text = play->GetComponentInChildren<Text>();
    ASSERT_NE(text, nullptr);
    label = text->GetComponent<RectTransform>()->ScreenRect();
  }

  ScreenshotImage image;
  Rect2D button, label;
};

TEST_F(UiScreenshot, LabelTextIsDrawnWhereTheLabelStands) {
  // White glyph fill and their dark outline both appear inside the label; neither would on a
  // plain green button face.
  const float white = image.Share(label, [](Vec3 c) { return Luminance(c) > 0.9f; });
  const float dark = image.Share(label, [](Vec3 c) { return Luminance(c) < 0.25f; });
  EXPECT_GT(white, 0.04f) << "label at " << label.x << "," << label.y;
  EXPECT_GT(dark, 0.02f);
}

TEST_F(UiScreenshot, ButtonFaceHasItsColour) {
  const Vec2 green = HueSaturation(Vec3(UiStyle::kGreen));
  const Rect2D face{button.x + 10, button.y + button.h * 0.15f, 30, button.h * 0.5f};  // left of the icon
  const float share = image.Share(face, [&](Vec3 c) {
    Vec2 hs = HueSaturation(c);
    return std::abs(hs.x - green.x) < 20 && hs.y > 0.3f;
  });
  EXPECT_GT(share, 0.6f) << "button at " << button.x << "," << button.y;
}

}  // namespace
}  // namespace wr
