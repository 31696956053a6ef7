/*
 * Drives the demo scene through key presses alone and checks that the bean walks, turns, jumps and
 * lands while the camera keeps up. A key stays down until the test lifts it, so each press is
 * paired with a release.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class DemoSceneTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(SceneManager::SceneNumber("DEMO"));
    Frames(30);  // settle on the floor
    bean = GameObject::Find("Bean");
    ASSERT_NE(bean, nullptr);
  }
  GameObject* bean = nullptr;
};

TEST_F(DemoSceneTest, WalksAwayFromTheCameraOnForwardAndTheCameraFollows) {
  const Vec3 start = bean->transform().position();
  // Taken before the walk, because the camera moves along with the bean and its direction may
  // change.
  const Vec3 away = Horizontal(Camera::main()->transform().forward());
  Input::SetKey("w", true);
  Frames(60);
  EXPECT_TRUE(bean->GetComponentInChildren<Animator>()->GetBool("Walk"));
  Input::SetKey("w", false);
  const Vec3 moved = bean->transform().position() - start;
  EXPECT_GT(glm::dot(moved, glm::normalize(away)), 3.f);
  EXPECT_NEAR(bean->transform().position().y, 0, 0.05f);                         // on the floor
  EXPECT_GT(glm::dot(bean->transform().forward(), glm::normalize(away)), 0.9f);  // turned to walk
  Frames(60);
  const Vec3 toBean = bean->transform().position() - Camera::main()->transform().position();
  EXPECT_LT(glm::length(Horizontal(toBean)), 9.f);
  // The cosine of the angle between the view and the bean: 0.95 keeps it within about 18 degrees
  // of the centre.
  EXPECT_GT(glm::dot(glm::normalize(toBean), Camera::main()->transform().forward()), 0.95f);
}

TEST_F(DemoSceneTest, JumpsAndLandsAgain) {
  Input::SetKey("space", true);
  Frames(1);
  Input::SetKey("space", false);
  float highest = 0;
  // The height is followed over half a second, as the top of the jump falls on no frame known
  // beforehand.
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    highest = std::max(highest, bean->transform().position().y);
  }
  EXPECT_GT(highest, 1.f);
  Frames(90);
  EXPECT_NEAR(bean->transform().position().y, 0, 0.05f);
}

}  // namespace
}  // namespace wr
