// The smaller pieces of the home screen, on the real home scene.
#include <gtest/gtest.h>

#include "frontend/CharacterDemoView.h"
#include "frontend/DebugManager.h"
#include "frontend/IAReview.h"
#include "frontend/MapContent.h"
#include "frontend/PetView.h"
#include "frontend/PopupRewardManager.h"
#include "frontend/SelectMapManager.h"
#include "frontend/SoloModePanel.h"
#include "frontend/StageManager.h"
#include "frontend/ViewManager.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/PetContent.h"
#include "progression/PetShopManager.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

class HomePiecesTest : public HomeTest {
 protected:
  // The edit is applied to the save before the home scene loads, because the scene reads the save
  // as it starts. Anything a test wants in place at start-up must therefore go in here or be set
  // before this call.
  void Start(const std::function<void(DataBase&)>& edit = {}) {
    WriteSave(13, edit);
    StartHome();
  }
};

TEST_F(HomePiecesTest, ThePreviewWearsTheSelectedSkinAndPet) {
  Start([](DataBase& d) {
    d.playerInfo.skinSellectedId = 3;
    d.playerInfo.petSellectedId = 2;
  });
  GameObject* bean = GameObject::Find("/ViewCharacter");
  ASSERT_NE(bean, nullptr);
  EXPECT_EQ(bean->GetComponent<CharacterDemoView>()->wornSkin(), 3);
  // The expected colour comes from the skin catalogue, so the test keeps working when the skin is
  // recoloured. Renderers are counted by exact match, and at least four must have it.
  const Vec4 want = ColorHex(save().GetMaterialSkin(3).mainColor);
  int dressed = 0;
  for (MeshRenderer* r : bean->GetComponentsInChildren<MeshRenderer>())
    dressed += r->material && r->material->color == want;
  EXPECT_GT(dressed, 3) << "body, head, arms and legs";
  PetView* pets = GameObject::Find("/PetView")->GetComponent<PetView>();
  EXPECT_EQ(pets->shownPet(), 2);
  // Stops the test before the indexing below could run past the end. Pet ids are one above the
  // model index, so pet 2 is pets[1].
  ASSERT_GT(pets->pets.size(), 2u);
  EXPECT_FALSE(pets->pets[0]->activeSelf());
  EXPECT_TRUE(pets->pets[1]->activeSelf()) << "pet 2 is shown by model 1";
}

TEST_F(HomePiecesTest, TheRewardPopupShowsTheCurrencyAndClaimCloses) {
  Start();
  PopupRewardManager& popup = *home().popupRewardManager;
  // The first argument picks the icon from the popup's list, and the second is shown as given.
  popup.Init(1, "25");
  Frames(2);
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.valueText->text, "25");
  EXPECT_EQ(popup.icon->icon, popup.icons[1]);
  ASSERT_TRUE(UiTest::Click(&popup.claimBtn->gameObject()));
  Frames(2);
  EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(HomePiecesTest, TheSoloPanelOffersAllMapsOnlyWithTheOnlineLayer) {
  Start();
  SoloModePanel& solo = *home().soloModePanel;
  // Open() decides whether the all-maps button is visible, so changing the callback takes effect
  // at the next Open().
  solo.joinRandomRoom = nullptr;  // as in a build without online play
  solo.Open();
  Frames(2);
  EXPECT_FALSE(solo.allMapsBtn->gameObject().activeSelf());
  int joins = 0;
  solo.joinRandomRoom = [&] { ++joins; };
  solo.Open();
  Frames(2);
  ASSERT_TRUE(UiTest::Click(&solo.allMapsBtn->gameObject()));
  EXPECT_EQ(joins, 1);
  // The panel is still open after the all-maps click. Choosing a map, in contrast, closes it and
  // opens the map selection.
  ASSERT_TRUE(UiTest::Click(&solo.selectMapBtn->gameObject()));
  Frames(2);
  EXPECT_FALSE(solo.gameObject().activeSelf());
  EXPECT_TRUE(home().selectMapManager->isOpen());
}

TEST_F(HomePiecesTest, OnlyTheOnlineCapableMapsGoOnlineOnceTheirPreferenceIsSet) {
  Start();
  SelectMapManager& maps = *home().selectMapManager;
  std::string last;  // the latest decision for the centred map
  // Stands in for the online layer and turns each decision into text. For example, scene 2 with
  // the range 5 to 10 becomes "online 2 5-10".
  maps.online.setOnlineMap = [&](int lo, int hi, int scene) {
    last = "online " + std::to_string(scene) + " " + std::to_string(lo) + "-" + std::to_string(hi);
  };
  maps.online.setOfflineMap = [&] { last = "offline"; };
  // The number in the key is one above the card's position: position 1 goes with MAP_02 and
  // position 2 with MAP_03.
  Prefs::SetInt("MAP_02", 1);  // the key the map scenes write
  Prefs::SetInt("MAP_03", 1);
  Prefs::SetInt("MAP_9", 1);  // the old misspelt key counts for nothing
  maps.Open();
  const std::pair<int, const char*> cases[] = {
      {1, "online 2 5-10"},
      {2, "offline"},
      {8, "offline"}};  // 2 is not online-capable; 8 has only the old key
  for (auto [position, decision] : cases) {
    // Two cases in a row expect "offline", so without clearing, the second could pass on the first
    // one's answer.
    last.clear();
    maps.ScrollTo(position, false);
    Frames(2);
    maps.CheckMapOnline();
    EXPECT_EQ(last, decision) << position;
  }
}

TEST_F(HomePiecesTest, DebugSwitchesStartOffAndF10FlipsThePlayerCannotLose) {
  Start();
  DebugManager* debug = StageManager::Instance->debugManager.get();
  ASSERT_NE(debug, nullptr);
  EXPECT_FALSE(debug->playerNotLose);
  EXPECT_FALSE(debug->isOnlyOneBot);
  // Each key is held for a single frame and then released, so each switch flips once. F10 turns on
  // playerNotLose and F11 turns on isOnlyOneBot.
  Input::SetKey("f10", true);
  Frames(1);
  Input::SetKey("f10", false);
  Input::SetKey("f11", true);
  Frames(1);
  Input::SetKey("f11", false);
  Frames(1);
  EXPECT_TRUE(debug->playerNotLose);
  EXPECT_TRUE(debug->isOnlyOneBot);
  EXPECT_EQ(GameObject::Find("DebugPanel"), nullptr) << "nothing of it is shown to players";
}

TEST_F(HomePiecesTest, TheDesktopHintShowsOnADeviceThatNeverSawIt) {
  // The fixture marks the hint as seen, so the mark has to go before the home scene starts.
  Prefs::DeleteKey("MoveWin");
  Start();
  EXPECT_NE(GameObject::Find("MoveDemoForWin"), nullptr);
  // The hint counts as seen as soon as it is shown, before the player presses the button.
  EXPECT_EQ(Prefs::GetInt("MoveWin"), 1);
  ASSERT_TRUE(Click("/FirstLaunchHintCanvas/MoveDemoForWin/Panel/GotIt"));
  Frames(2);
  EXPECT_EQ(GameObject::Find("MoveDemoForWin"), nullptr);
}

TEST_F(HomePiecesTest, TheDesktopHintStaysAwayOnceSeen) {
  Start();  // the fixture's device has seen it
  EXPECT_EQ(GameObject::Find("MoveDemoForWin"), nullptr);
}

TEST_F(HomePiecesTest, APetJustEquippedStaysBesideTheBeanAfterThePetShopCloses) {
  // The pet must be unlocked in the save first, so that the shop offers it for equipping.
  Start([](DataBase& d) { d.playerInfo.petStates[1].isUnlock = true; });
  auto* pets = home().gameObject().GetComponentInChildren<PetShopManager>(true);
  ASSERT_NE(pets, nullptr);
  pets->Open();
  // Gives the shop time to open before its buttons are clicked. The same wait after Close() lets
  // the preview settle before its position is checked.
  Seconds(0.6f);
  ASSERT_TRUE(UiTest::Click(&pets->Entry(1)->gameObject()));
  ASSERT_TRUE(UiTest::Click(&pets->btn_Equip->gameObject()));
  pets->Close();
  Seconds(0.6f);
  PetView& view = *home().viewManager->petView;
  EXPECT_TRUE(view.pets[0]->activeSelf()) << "the equipped pet's model";
  // An active model alone would not prove that the pet can be seen: the view could still be
  // lowered out of sight, so its height is checked too.
  EXPECT_GT(view.transform().localPosition().y, -0.1f) << "above the pedestal, in view";
}

TEST_F(HomePiecesTest, TheReviewRequestIsLogged) {
  Start();
  // Capturing starts after the home scene is up, so messages logged during start-up are not
  // counted.
  Log::Capture cap;
  home().iAReview->CallRequest();
  EXPECT_EQ(cap.Count("ShowReview"), 1);
}

}  // namespace
}  // namespace wr::test
