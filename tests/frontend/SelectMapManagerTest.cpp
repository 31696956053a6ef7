/*
 * Drives the map selection screen from the home screen's Play button: card labels and locks,
 * unlocking by ad or by tutorial, joining, and going back. Most tests go through OpenMaps, which
 * writes the ad settings and the save before starting the home screen, because both are set up as
 * files. They then centre a card, act on it and compare the toast, the waiting screen and the
 * saved tree. Map positions count from 0 while scene indexes are one higher, since scene 0 is the
 * home screen.
 */
#include <gtest/gtest.h>

#include "frontend/AdPanel.h"
#include "frontend/DialogManager.h"
#include "frontend/MapContent.h"
#include "frontend/PlayGameButton.h"
#include "frontend/PlayerUIInfo.h"
#include "frontend/SelectMapManager.h"
#include "frontend/StageManager.h"
#include "frontend/StageTutorial.h"
#include "frontend/TutorialHand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SnapList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

// A zero-based position, so its scene index is 5 and its card is the fifth.
constexpr int kLockedMap = 4;  // locked in the built-in list

class SelectMapManagerTest : public HomeTest {
 protected:
  // The home screen at `step` with every map's scene treated as built, then map selection.
  void OpenMaps(int step, bool fill = true) {
    // Gives for example {"adSeconds":1,"loadSeconds":0.2,"fill":true}. The short ad keeps the
    // tests quick, and the waits of 1.2 and 1.5 seconds below rely on it; with fill false there is
    // no ad to show.
    std::string ads =
        R"({"adSeconds":1,"loadSeconds":0.2,"fill":)" + std::string(fill ? "true" : "false") + "}";
    ASSERT_EQ(Storage::WriteFileAtomic(Storage::PathOf("ads_settings.json"), ads), "");
    WriteSave(step);
    EnsureMapScene(kLockedMap + 1);  // the locked map these tests unlock and join
    // The flag is cleared in the live data through the callback, so cards are not held back by it.
    // Tests that need a map marked as coming soon set it again afterwards or start the home screen
    // themselves.
    StartHome([] {
      for (Mapdata& m : StageManager::Instance->skinData->database.playerInfo.mapData) m.commingSoon = false;
    });
    ASSERT_TRUE(Click("PlayButton"));
    // Map selection is only asked whether it is open after the transition from Play has had time
    // to end.
    Seconds(2.2f);
    ASSERT_TRUE(maps().isOpen());
  }
  SelectMapManager& maps() { return *home().selectMapManager; }
  MapContent& card(int p) { return *maps().Cards()[static_cast<std::size_t>(p)]; }
  void Centre(int p) {
    maps().ScrollTo(p, false);
    Frames(2);
  }
  // Returns an empty string while no toast shows, so text left from an earlier message is not
  // mistaken for a new one.
  std::string Toast() { return home().dialogManager->isShowing() ? home().dialogManager->text->text : ""; }
};

TEST_F(SelectMapManagerTest, CardsShowNumberRuleAndLocks) {
  OpenMaps(11);
  // The label is the position plus one, padded to two digits: 0 gives "01" and 17 gives "18".
  EXPECT_EQ(card(0).idMapText->text, "01");
  EXPECT_EQ(card(17).idMapText->text, "18");
  EXPECT_EQ(card(1).roleMapText->text, "SURVIVAL");
  EXPECT_EQ(card(10).roleMapText->text, "TEAM");
  EXPECT_EQ(card(17).roleMapText->text, "FINAL");
  EXPECT_FALSE(card(0).isLocked());
  EXPECT_TRUE(card(1).isLocked());
  EXPECT_TRUE(card(kLockedMap).isLocked());
}

TEST_F(SelectMapManagerTest, ARewardedAdUnlocksTheCentredMap) {
  OpenMaps(11);
  Centre(kLockedMap);
  ASSERT_TRUE(UiTest::Click(&card(kLockedMap).unlockBtn->gameObject()));
  Frames(2);
  auto* ad = GameObject::Find("/AdCanvas/Ad");
  ASSERT_NE(ad, nullptr) << "the ad plays as a full-screen panel";
  EXPECT_TRUE(ad->GetComponent<AdPanel>()->isPlaying());
  EXPECT_FALSE(SavedTree().playerInfo.mapData[kLockedMap].isUnlock) << "nothing is paid before the end";
  // Longer than the one-second ad, so it has run to its end and the reward has been both saved and
  // shown on the card.
  Seconds(1.2f);
  EXPECT_TRUE(SavedTree().playerInfo.mapData[kLockedMap].isUnlock);
  EXPECT_FALSE(card(kLockedMap).isLocked());
}

TEST_F(SelectMapManagerTest, AnAdClosedEarlyUnlocksNothing) {
  OpenMaps(11);
  Centre(kLockedMap);
  card(kLockedMap).OnUnlock();
  Frames(2);
  ASSERT_TRUE(Click("/AdCanvas/Ad/CloseHolder/Close"));
  // Waits past the ad's full length, so a reward that still arrived after the early close would be
  // caught.
  Seconds(1.5f);
  EXPECT_FALSE(SavedTree().playerInfo.mapData[kLockedMap].isUnlock);
  EXPECT_TRUE(card(kLockedMap).isLocked());
}

TEST_F(SelectMapManagerTest, WithoutAnAdToShowThePlayerIsToldAndNothingUnlocks) {
  OpenMaps(11, /*fill=*/false);
  Centre(kLockedMap);
  card(kLockedMap).OnUnlock();
  Frames(20);
  EXPECT_EQ(Toast(), "Ads not available!");
  Seconds(2);
  EXPECT_FALSE(SavedTree().playerInfo.mapData[kLockedMap].isUnlock);
}

TEST_F(SelectMapManagerTest, TheTutorialOpensTheSecondMapForFreeWhateverTheAds) {
  // With no ad to show, the unlock below can only come from the tutorial.
  OpenMaps(6, /*fill=*/false);
  EXPECT_TRUE(home().stageTutorial->isOverlayShown());
  ASSERT_TRUE(UiTest::Click(&card(1).unlockBtn->gameObject()));
  Frames(2);
  DataBase saved = SavedTree();
  EXPECT_TRUE(saved.playerInfo.mapData[1].isUnlock);
  EXPECT_EQ(saved.playerInfo.stepPlay, 7);
  EXPECT_EQ(GameObject::Find("/AdCanvas/Ad"), nullptr);
  EXPECT_TRUE(maps().joinBtn->interactable) << "step 7 points at Join";
}

TEST_F(SelectMapManagerTest, TheGuidedStepsFromTheArrowToJoin) {
  // The second map is position 1, so joining it needs scene 2; OpenMaps only sees to the scene of
  // the locked map.
  EnsureMapScene(2);
  OpenMaps(5);
  EXPECT_FALSE(maps().joinBtn->interactable);
  EXPECT_FALSE(maps().backBtn->interactable);
  // The arrow does two things at once: it moves the list from card 0 to card 1 and the saved step
  // from 5 to 6.
  ASSERT_TRUE(Click("TutorialArrow"));
  Frames(30);
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 6);
  EXPECT_EQ(maps().CenteredCard()->mapId, 1);
  EXPECT_TRUE(maps().unlockHint->raise->overrideSorting) << "the unlock button above the overlay";
  EXPECT_TRUE(maps().unlockHint->hand->gameObject().activeSelf());
  ASSERT_TRUE(UiTest::Click(&card(1).unlockBtn->gameObject()));
  Frames(2);
  EXPECT_FALSE(maps().unlockHint->hand->gameObject().activeSelf());
  EXPECT_TRUE(maps().joinHint->raise->overrideSorting) << "now Join is pointed at";
  EXPECT_TRUE(maps().joinHint->hand->gameObject().activeSelf());
  ASSERT_TRUE(UiTest::Click(&maps().joinBtn->gameObject()));
  Frames(2);
  EXPECT_FALSE(maps().joinHint->hand->gameObject().activeSelf());
  // The unlock moved the step from 6 to 7, and Join moves it on to 8.
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 8);
  EXPECT_FALSE(home().stageTutorial->isOverlayShown());
  EXPECT_TRUE(LoadingManager::Instance->isShown) << "the waiting screen for the second map";
  EXPECT_EQ(LoadingManager::Instance->sceneIndex, 2);
}

TEST_F(SelectMapManagerTest, JoiningALockedMapIsRefused) {
  struct Case {
    int step;
    bool comingSoon;
    bool refused;
  };
  // At step 11 the lock refuses the join. At step 13 nothing here unlocks the map, yet it can be
  // joined, and only the coming-soon flag still refuses it.
  for (Case c : {Case{11, false, true}, Case{13, false, false}, Case{13, true, true}}) {
    SCOPED_TRACE(std::to_string(c.step) + (c.comingSoon ? " coming soon" : ""));
    // The test framework has already run SetUp once, so each case takes that state down before
    // building a fresh one. The last case is left for the framework to tear down.
    TearDown();
    SetUp();
    EnsureMapScene(kLockedMap + 1);
    OpenMaps(c.step);
    // Set after the cards were built, so refusing the third case depends on the live data and not
    // on the value at start.
    save().database.playerInfo.mapData[kLockedMap].commingSoon = c.comingSoon;
    Centre(kLockedMap);
    maps().OnJoinMap();
    Frames(30);
    EXPECT_EQ(Toast(), c.refused ? "Map's Locked!" : "");
    EXPECT_EQ(LoadingManager::Instance->isShown, !c.refused);
    // A refused join leaves the remembered map at 0; an accepted one stores position 4.
    EXPECT_EQ(StageManager::Instance->oldMapSellected, c.refused ? 0 : kLockedMap);
  }
}

TEST_F(SelectMapManagerTest, MapsWithoutASceneInTheBuildLeaveTheGuidedStepsAndRefuseJoining) {
  WriteSave(6);
  // OpenMaps is not used here because it would clear the very flags this test sets. Step 6 points
  // at the unlock of the second map, so marking that map as coming soon has to release the guided
  // steps.
  StartHome([] {
    auto& maps = StageManager::Instance->skinData->database.playerInfo.mapData;
    maps[1].commingSoon = true;
    maps[3].commingSoon = false;  // listed as open, yet its scene is missing
  });
  ASSERT_TRUE(Click("PlayButton"));
  Seconds(2.2f);
  EXPECT_FALSE(home().stageTutorial->isOverlayShown()) << "no dead end at the unlock of a map not yet built";
  EXPECT_TRUE(maps().joinBtn->interactable);
  EXPECT_TRUE(maps().backBtn->interactable);
  // Position 3 needs scene 4. Where that scene exists, the refusal below would not apply.
  if (SceneManager::HasScene(4)) return;
  Centre(3);
  maps().OnJoinMap();
  Frames(30);
  EXPECT_EQ(Toast(), "Map's Locked!");
  EXPECT_FALSE(LoadingManager::Instance->isShown);
}

TEST_F(SelectMapManagerTest, MapsNotBuiltLookComingSoonAndKeepTheirNamesReadable) {
  OpenMaps(13);
  int shown = 0;
  for (int p = 0; p < static_cast<int>(maps().Cards().size()); ++p) {
    // OpenMaps cleared the coming-soon flag on every map, so the look checked below must come from
    // the missing scene alone.
    if (SceneManager::HasScene(p + 1)) continue;
    SCOPED_TRACE("map " + std::to_string(p + 1) + " is not built yet");
    MapContent& soon = card(p);
    EXPECT_TRUE(soon.isLocked());
    EXPECT_TRUE(soon.comingSoon->activeSelf());
    EXPECT_FALSE(soon.unlockBtn->gameObject().activeInHierarchy()) << "nothing to unlock";
    Centre(p);
    // The name draws after, so over, the lock's veil.
    std::vector<UiSystem::Entry> drawn = UiSystem::Get().CollectDrawList();
    // Gives the place in the draw list, where a later entry is drawn over an earlier one. An
    // object that is not drawn gives -1, so an undrawn title can never pass the comparison.
    auto order = [&](GameObject* obj) {
      for (std::size_t i = 0; i < drawn.size(); ++i)
        if (&drawn[i].graphic->gameObject() == obj) return static_cast<int>(i);
      return -1;
    };
    Transform* title = soon.transform().Find("Title/Label");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(order(&title->gameObject()), order(soon.lockObject.get()));
    if (++shown == 2) break;  // two cards show it; the rest are built the same way
  }
}

TEST_F(SelectMapManagerTest, NoTapFallsThroughToTheHomeScreenBeneath) {
  OpenMaps(13);
  for (Button* beneath :
       {home().playerUIInfo->editNameBtn.get(), home().playGameButton->GetComponent<Button>()}) {
    ASSERT_NE(beneath, nullptr);
    // Asks what a tap at the centre of the covered button would hit. Some graphic must be there,
    // and it must not belong to that button.
    Graphic* top = UiSystem::Get().Raycast(beneath->GetComponent<RectTransform>()->ScreenCenter());
    ASSERT_NE(top, nullptr);
    EXPECT_NE(top->gameObject().GetComponentInParent<Button>(), beneath) << beneath->gameObject().path();
  }
}

TEST_F(SelectMapManagerTest, BackAlwaysTakesOneSecond) {
  OpenMaps(13);
  ASSERT_TRUE(UiTest::Click(&maps().backBtn->gameObject()));
  // Still open at 0.9 seconds and closed at 1.1, which brackets the one second.
  Seconds(0.9f);
  EXPECT_TRUE(maps().isOpen());
  Seconds(0.2f);
  EXPECT_FALSE(maps().isOpen());
}

TEST_F(SelectMapManagerTest, BeforeTheTutorialEndsHiddenAndComingSoonCardsShowSo) {
  WriteSave(11);
  StartHome([] {
    auto& maps = StageManager::Instance->skinData->database.playerInfo.mapData;
    maps[5].isHide = true;
    maps[6].commingSoon = true;
  });
  // Map selection is never opened here; activeSelf reads the card's own flag, whatever the state
  // of its parents.
  EXPECT_FALSE(card(5).gameObject().activeSelf());
  EXPECT_TRUE(card(6).isLocked());
  EXPECT_TRUE(card(6).comingSoon->activeSelf());
  EXPECT_FALSE(card(6).unlockBtn->gameObject().activeSelf());
}

}  // namespace
}  // namespace wr::test
