// Draws a small scene of unlit boxes in a real window (tests/scripts/draw_order_window.sh sets
// WR_DRAW_ORDER_WINDOW) and reads the picture back: transparent shapes must show in their own
// colour over the sky and over opaque shapes, and overlapping ones blend far to near, whatever
// order the opaque shapes are sorted into.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/window/GameWindow.h"
#include "support/ScreenshotImage.h"

namespace wr {
namespace {

constexpr int kDrawOrderFrames = 3;

class DrawOrderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("WR_DRAW_ORDER_WINDOW")) GTEST_SKIP() << "run by tests/scripts/draw_order_window.sh";
    Log::SetQuiet(true);
    EngineConfig config;
    config.headless = false;
    config.maxFrames = kDrawOrderFrames;
    engine = std::make_unique<Engine>(config);
    shot =
        (std::filesystem::temp_directory_path() / ("wr_draw_order_" + std::to_string(::getpid()) + ".png"));
    WindowOptions options;
    options.width = 320;
    options.height = 180;
    options.screenshotPath = shot.string();
    std::string error;
    window = GameWindow::Open(*engine, options, error);
    ASSERT_NE(window, nullptr) << error;
    GameObject::Create("Camera")->AddComponent<Camera>();
  }
  void TearDown() override {
    window.reset();
    engine.reset();
    std::filesystem::remove(shot);
    Log::SetQuiet(false);
  }

  // An unlit box, so the picture shows exactly its colour (and how it blends).
  static void Box(Vec3 at, Vec3 size, Vec4 color) {
    auto material = Material::Make(color);
    material->unlit = true;
    GameObject* o = GameObject::Create("Box");
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(size);
    o->AddComponent<MeshRenderer>(MeshLibrary::Box(), material);
  }

  test::ScreenshotImage Draw() {
    engine->StepFrames(kDrawOrderFrames);
    EXPECT_TRUE(window->WriteScreenshot());
    return test::ScreenshotImage::Load(shot.string());
  }
  // The pixel a world point on the camera's axis plane lands on.
  static Vec2 Pixel(Vec3 world) { return Vec2(Camera::main()->WorldToScreenPoint(world)); }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<GameWindow> window;
  std::filesystem::path shot;
};

TEST_F(DrawOrderWindow, TransparentShapesShowTheirColourOverTheSkyAndOverOpaqueShapes) {
  Box({-1.5f, 0, 9}, {2, 2, 0.2f}, ColorHex(0xFFFFFF));
  Box({-1.5f, 0, 6}, {1, 1, 0.2f}, ColorHex(0xFF0000, 0.5f));  // over the white card
  Box({1.5f, 0, 6}, {1, 1, 0.2f}, ColorHex(0x0000FF, 0.5f));   // over the sky
  const test::ScreenshotImage image = Draw();
  ASSERT_GT(image.width, 0);
  const Vec3 overWhite = image.Around(Pixel({-1.5f, 0, 6}));
  EXPECT_NEAR(overWhite.x, 1, 0.05f);
  EXPECT_NEAR(overWhite.y, 0.5f, 0.08f);
  EXPECT_NEAR(overWhite.z, 0.5f, 0.08f);
  const Vec3 overSky = image.Around(Pixel({1.5f, 0, 6}));
  const Vec3 sky = image.Around(Pixel({3, 0, 6}));  // beside it, at the same height
  EXPECT_NEAR(overSky.x, sky.x * 0.5f, 0.06f) << "the sky shows through half";
  EXPECT_NEAR(overSky.z, 0.5f + sky.z * 0.5f, 0.06f) << "blue over the sky";
}

TEST_F(DrawOrderWindow, OverlappingTransparentShapesBlendFarToNear) {
  Box({0, 0, 10}, {3, 3, 0.2f}, ColorHex(0xFFFFFF));
  // Created near first, so drawing in creation order would put the far one on top.
  Box({0, 0, 5}, {1, 1, 0.2f}, ColorHex(0x00FF00, 0.5f));
  Box({0, 0, 7}, {1.4f, 1.4f, 0.2f}, ColorHex(0xFF0000, 0.5f));
  const test::ScreenshotImage image = Draw();
  ASSERT_GT(image.width, 0);
  // Green over (red over white): green 0.75, red 0.5; the other way round red would lead.
  const Vec3 both = image.Around(Pixel({0, 0, 5}));
  EXPECT_NEAR(both.y, 0.75f, 0.08f);
  EXPECT_NEAR(both.x, 0.5f, 0.08f);
}

}  // namespace
}  // namespace wr
