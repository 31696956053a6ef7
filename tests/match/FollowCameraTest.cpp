/*
 * Places a player and obstacles around the follow camera, steps frames and checks where the camera
 * comes to rest. FixedTouchField moves the camera each frame from the two transforms it is given,
 * and the length of its offer is the undisturbed distance the tests compare with. The player is
 * moved by hand, so a frame must run after each change before the camera is measured.
 */
#include <gtest/gtest.h>

#include "match/FixedTouchField.h"
#include "match/Player.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace wr::test {
namespace {

// The follow camera alone: a camera object, a bean-sized body and the orbit that follows it
// from behind (-z) and above, over a floor.
class FollowCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeStaticBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
    camera = GameObject::Create("Main Camera");
    player = MakeObject("Player", {0, 0, 0});
    field = GameObject::Create("Field")->AddComponent<FixedTouchField>();
    // Both transforms are set before isInit, and the single frame afterwards puts the camera on
    // its orbit before a test begins.
    field->cameraTransform = camera;
    field->playerTransform = player;
    field->isInit = true;
    Frames(1);
  }
  float CameraToPlayer() {
    return glm::distance(camera->transform().position(), player->transform().position());
  }

  GameObject* camera = nullptr;
  GameObject* player = nullptr;
  FixedTouchField* field = nullptr;
};

TEST_F(FollowCameraTest, WithNothingInTheWayTheCameraSitsAtItsOrbit) {
  EXPECT_NEAR(CameraToPlayer(), glm::length(field->offer), 0.01f);
}

TEST_F(FollowCameraTest, AWallBehindThePlayerPullsTheCameraInFrontOfIt) {
  // The wall is 0.5 deep around z = -4, so its near face is at -4 + 0.25 = -3.75, the limit
  // checked below.
  MakeStaticBox("Wall", {0, 2, -4}, {10, 6, 0.5f});
  Frames(1);
  EXPECT_GT(camera->transform().position().z, -3.75f) << "on the player's side of the wall";
  EXPECT_LT(CameraToPlayer(), glm::length(field->offer));
}

TEST_F(FollowCameraTest, ABeanWalkingPastDoesNotYankTheCamera) {
  // Stands where the wall stood in the test above, but carries a Rigidbody. Gravity is off so that
  // it stays in the camera's way.
  GameObject* bean = MakeObject("Bean", {0, 2, -4});
  bean->AddComponent<BoxCollider>(Vec3{1, 2, 1});
  bean->AddComponent<Rigidbody>()->SetUseGravity(false);
  Frames(1);
  EXPECT_NEAR(CameraToPlayer(), glm::length(field->offer), 0.01f);
}

TEST_F(FollowCameraTest, AKnockedOutPlayerIsWatchedFromTheFallPointNotFollowedIntoTheVoid) {
  // The floor reaches x = 20, so at 30 nothing lies below the player.
  player->transform().SetPosition({30, 0, 0});  // off the floor's edge
  for (float y = 0; y > -60; y -= 1) {
    player->transform().SetPosition({30, y, 0});
    Frames(1);
  }
  EXPECT_GT(camera->transform().position().y, -4.f) << "the camera stays up at the map";
  player->transform().SetPosition({0, 0, 0});  // back on the floor: a respawn
  Frames(1);
  EXPECT_NEAR(CameraToPlayer(), glm::length(field->offer), 0.01f) << "and follows again";
}

TEST_F(FollowCameraTest, AHeavyHitJoltsTheCameraForAMomentOnly) {
  auto* bean = player->AddComponent<Player>();
  // Lets the camera settle with the Player component attached, so that the later distance measures
  // the jolt alone.
  Frames(1);
  const Vec3 settled = camera->transform().position();
  bean->isRagdoll = true;  // knocked over
  Frames(1);
  EXPECT_GT(glm::distance(camera->transform().position(), settled), 0.05f) << "the jolt";
  Frames(30);
  EXPECT_NEAR(glm::distance(camera->transform().position(), settled), 0.f, 1e-3f) << "and back at once";
}

}  // namespace
}  // namespace wr::test
