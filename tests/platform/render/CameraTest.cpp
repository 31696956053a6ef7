/*
 * Checks the camera's mapping between world points and screen pixels in both directions, and how
 * the main camera is chosen. The fixture fixes the screen at 1280 x 720 and poses one tagged
 * camera, which the tests project through and read rays back from. Screen x grows to the right, y
 * grows downward, and z is the distance ahead of the camera.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class CameraTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1280, 720);
    GameObject* o = GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    // Off the origin and turned about two axes, so a projection that ignored part of the pose
    // would miss the expected pixels.
    o->transform().SetPosition({1, 2, -5});
    o->transform().SetEulerAngles({15, 20, 0});
    camera = o->AddComponent<Camera>();
  }
  Camera* camera = nullptr;
};

TEST_F(CameraTest, PointAheadIsAtTheScreenCentreAtItsDistance) {
  const Vec3 ahead = camera->transform().position() + camera->transform().forward() * 10.f;
  const Vec3 p = camera->WorldToScreenPoint(ahead);
  EXPECT_NEAR(p.x, 640, 1e-2f);
  EXPECT_NEAR(p.y, 360, 1e-2f);
  EXPECT_NEAR(p.z, 10, 1e-3f);
}

TEST_F(CameraTest, RightIsRightAndUpIsTowardTheTopOfTheScreen) {
  const Transform& t = camera->transform();
  const Vec3 ahead = t.position() + t.forward() * 10.f;
  EXPECT_GT(camera->WorldToScreenPoint(ahead + t.right()).x, 640);
  EXPECT_LT(camera->WorldToScreenPoint(ahead + t.up()).y, 360);
  EXPECT_LT(camera->WorldToScreenPoint(t.position() - t.forward()).z, 0);  // behind
}

TEST_F(CameraTest, ScreenPointToRayPassesThroughTheProjectedPoint) {
  for (Vec3 world : {Vec3(0, 0, 0), Vec3(3, -1, 8), Vec3(-4, 5, 20), Vec3(1.5f, 2, 2)}) {
    const Vec3 s = camera->WorldToScreenPoint(world);
    const Ray ray = camera->ScreenPointToRay(Vec2(s));
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-4f);
    // The direction has unit length, so this dot product is the distance along the ray to the
    // point nearest `world`.
    const float along = glm::dot(world - ray.origin, ray.direction);
    // The allowed miss grows with distance, 0.01 at 10 units. A point behind the ray's origin
    // fails too, as the limit turns negative.
    EXPECT_LT(Distance(ray.GetPoint(along), world), 1e-3f * along)
        << world.x << "," << world.y << "," << world.z;
  }
}

TEST_F(CameraTest, ViewportPlacesPointsInsideItsPartOfTheScreen) {
  // The rectangle's y counts from the bottom while pixel y counts from the top, so it covers x 640
  // to 1280 and y 360 to 720, with its centre at 960, 540.
  camera->viewport = {0.5f, 0, 0.5f, 0.5f};  // bottom-right quarter
  const Vec3 ahead = camera->transform().position() + camera->transform().forward() * 10.f;
  const Vec3 p = camera->WorldToScreenPoint(ahead);
  EXPECT_NEAR(p.x, 960, 1e-2f);
  EXPECT_NEAR(p.y, 540, 1e-2f);
  const Ray r = camera->ScreenPointToRay({960, 540});
  EXPECT_GT(glm::dot(r.direction, camera->transform().forward()), 0.9999f);
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCamera) {
  GameObject* other = GameObject::Create("Result Camera");
  auto* result = other->AddComponent<Camera>();
  result->depth = -1;
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_EQ(Camera::allCameras().front(), result);  // lowest depth draws first
  camera->SetEnabled(false);
  // With the tagged camera disabled, the untagged one stands in; once its object is inactive as
  // well, there is no main camera.
  EXPECT_EQ(Camera::main(), result);
  other->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace wr
