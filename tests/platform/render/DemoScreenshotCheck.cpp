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

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace wr {
namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  Vec3 At(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return Vec3(p[0], p[1], p[2]) / 255.f;
  }
};

Image Load(const char* path) {
  Image img;
  int channels = 0;
  std::uint8_t* data = stbi_load(path, &img.width, &img.height, &channels, 4);
  if (!data) return img;
  img.rgba.assign(data, data + static_cast<std::size_t>(img.width) * img.height * 4);
  stbi_image_free(data);
  return img;
}

float Luminance(Vec3 c) { return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z; }

// Hue in degrees and saturation of an sRGB colour.
Vec2 HueSaturation(Vec3 c) {
  const float r = c.x, g = c.y, b = c.z;
  const float hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  if (d < 1e-5f) return {0, 0};
  float h = hi == r ? std::fmod((g - b) / d, 6.f) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
  h *= 60;
  return {h < 0 ? h + 360 : h, d / hi};
}

class DemoScreenshot : public test::EngineTest {
 protected:
  void SetUp() override {
    const char* path = std::getenv("WR_DEMO_SCREENSHOT");
    if (!path) GTEST_SKIP() << "run by tests/scripts/demo_screenshot.sh with WR_DEMO_SCREENSHOT set";
    image = Load(path);
    ASSERT_GT(image.width, 0) << "cannot read " << path;
    EngineTest::SetUp();
    Screen::SetSize(image.width, image.height);
    SceneManager::LoadSceneNow(SceneManager::SceneNumber("DEMO"));
    Frames(120);
    camera = Camera::main();
    ASSERT_NE(camera, nullptr);
  }
  Vec2 Pixel(Vec3 world) const { return Vec2(camera->WorldToScreenPoint(world)); }
  // Average colour of a small square around a pixel.
  Vec3 Around(Vec2 p, int r = 3) const {
    Vec3 sum(0);
    int n = 0;
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x) {
        const int px = static_cast<int>(p.x) + x, py = static_cast<int>(p.y) + y;
        if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
        sum += image.At(px, py);
        ++n;
      }
    return n ? sum / static_cast<float>(n) : Vec3(0);
  }

  Image image;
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
  const Vec3 lit = foot + (foot - shadow);                                  // same distance, towards the sun
  const float dark = Luminance(Around(Pixel(shadow))), bright = Luminance(Around(Pixel(lit)));
  EXPECT_LT(dark, bright * 0.8f) << "shadow " << dark << " lit " << bright;
}

}  // namespace
}  // namespace wr
