/*
 * Runs the UI_DEMO scene headless and drives it as a player would, through the Play button, the
 * reward popup and the card list. Each test sets the screen size before loading the scene, then
 * runs frames so that layout and animation can settle before the results are read.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/render/Overlay2D.h"
#include "platform/ui/SnapList.h"
#include "platform/ui/UiTestInput.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class UiDemoScene : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DrawInterface();
  }
};

TEST_F(UiDemoScene, PlayOpensThePopupWithThePopAndCloseHidesIt) {
  Screen::SetSize(1920, 1080);
  SceneManager::LoadSceneNow(SceneManager::SceneNumber("UI_DEMO"));
  Frames(2);
  EXPECT_GT(Overlay2D::Get().vertices().size(), 1000u);
  GameObject* popup = GameObject::Find("/PopupCanvas/RewardPopup");
  EXPECT_EQ(popup, nullptr);  // hidden objects are not found
  ASSERT_TRUE(UiTest::Click(GameObject::Find("PlayButton")));
  popup = GameObject::Find("/PopupCanvas/RewardPopup");
  // This pointer is kept for the last check, because Find would return null once the popup is
  // hidden.
  ASSERT_NE(popup, nullptr);
  Frames(20);
  EXPECT_NEAR(
      glm::length(GameObject::Find("/PopupCanvas/RewardPopup/Panel")->transform().localScale() - Vec3(1)), 0,
      1e-4);
  UiTest::Click(GameObject::Find("/PopupCanvas/RewardPopup/Panel/Close"));
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(UiDemoScene, TheCardListSnapsUnderTheMouse) {
  Screen::SetSize(1280, 720);
  SceneManager::LoadSceneNow(SceneManager::SceneNumber("UI_DEMO"));
  Frames(1);
  auto* list = GameObject::Find("Cards")->GetComponent<SnapList>();
  Vec2 c = list->GetComponent<RectTransform>()->ScreenCenter();
  UiTest::Drag(c, c - Vec2{300, 0}, 40);  // about 1.4 cards at this scale
  Frames(30);
  EXPECT_EQ(list->selectedIndex(), 2);
  // Restored by hand, since this fixture has no TearDown of its own that resets the screen size.
  Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace wr
