// Checks a screenshot of the demo scene taken by the real window (tests/scripts/
// demo_screenshot.sh passes it in WR_DEMO_SCREENSHOT). The same scene is stepped headless here
// to learn where the character and its shadow must appear in the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotImage.h"

namespace wr {
namespace {

using test::HueSaturation;
using test::Luminance;
using test::ScreenshotImage;

class DemoScreenshot : public test::EngineTest {
 protected:
  void SetUp() override {
    const char* path = std::getenv("WR_DEMO_SCREENSHOT");
    if (!path) GTEST_SKIP() << "run by tests/scripts/demo_screenshot.sh with WR_DEMO_SCREENSHOT set";
    image = ScreenshotImage::Load(path);
    ASSERT_GT(image.width, 0) << "cannot read " << path;
    EngineTest::SetUp();
    Screen::SetSize(image.width, image.height);
    SceneManager::LoadSceneNow(SceneManager::SceneNumber("DEMO"));
    Frames(120);
    camera = Camera::main();
    ASSERT_NE(camera, nullptr);
  }
  Vec2 Pixel(Vec3 world) const { return Vec2(camera->WorldToScreenPoint(world)); }
  Vec3 Around(Vec2 p) const { return image.Around(p); }

  ScreenshotImage image;
  Camera* camera = nullptr;
};

TEST_F(DemoScreenshot, IsAPictureNotABlankScreen) {
  std::set<int> colours;
  for (int y = 0; y < image.height; y += 4)
    for (int x = 0; x < image.width; x += 4) {
      const Vec3 c = image.At(x, y) * 15.f;
      colours.insert(static_cast<int>(c.x) * 256 + static_cast<int>(c.y) * 16 + static_cast<int>(c.z));
    }
  EXPECT_GT(colours.size(), 40u);
}

TEST_F(DemoScreenshot, CharacterColourIsWhereTheCharacterStands) {
  GameObject* body = GameObject::Find("Bean/Model/Hips/Body/Mesh");
  ASSERT_NE(body, nullptr);
  // The belly: below the eyes, above the legs.
  const Vec2 at = Pixel(GameObject::Find("Bean/Model/Hips")->transform().position() + Vec3(0, 0.25f, 0));
  EXPECT_NEAR(at.x, image.width / 2.f, image.width * 0.2f);  // the camera keeps it near the centre
  const Vec2 skin = HueSaturation(Vec3(body->GetComponent<MeshRenderer>()->material->color));
  int matching = 0, total = 0;
  for (int y = -6; y <= 6; ++y)
    for (int x = -6; x <= 6; ++x, ++total) {
      const Vec2 hs = HueSaturation(image.At(static_cast<int>(at.x) + x, static_cast<int>(at.y) + y));
      const float dh = std::min(std::abs(hs.x - skin.x), 360 - std::abs(hs.x - skin.x));
      if (dh < 20 && hs.y > 0.2f) ++matching;
    }
  EXPECT_GT(matching, total / 2) << "skin hue " << skin.x << " at " << at.x << "," << at.y;
}

TEST_F(DemoScreenshot, ShadowedFloorIsDarkerThanLitFloor) {
  const Vec3 center = GameObject::Find("Bean/Model/Hips/Body/Mesh")->transform().position();
  const Vec3 foot = GameObject::Find("Bean")->transform().position();
  const Vec3 light = glm::normalize(DirectionalLight::main()->transform().forward());
  ASSERT_LT(light.y, -0.1f);
  const Vec3 shadow = center + light * ((foot.y - center.y) / light.y);  // where the body's shadow lands
  const Vec3 lit = foot + (foot - shadow);                               // same distance, towards the sun
  const float dark = Luminance(Around(Pixel(shadow))), bright = Luminance(Around(Pixel(lit)));
  EXPECT_LT(dark, bright * 0.8f) << "shadow " << dark << " lit " << bright;
}

}  // namespace
}  // namespace wr
