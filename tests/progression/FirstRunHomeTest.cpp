#include "frontend/GemInfo.h"
#include "frontend/MapContent.h"
#include "frontend/MoneyInfo.h"
#include "frontend/MoveDemoForWin.h"
#include "frontend/PlayGameButton.h"
#include "frontend/PvpButton.h"
#include "frontend/SelectMapManager.h"
#include "frontend/StageTutorial.h"
#include "frontend/TicketUiInfo.h"
#include "frontend/TutorialManager.h"
#include "frontend/support/HomeFixture.h"
#include "match/AutoPilot.h"
#include "match/GameManager.h"
#include "match/UIManager.h"
#include "minigames/FortuneWheel/GameController.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardPopup.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "progression/NewSkinManager.h"
#include "progression/SkinButton.h"
#include "progression/SkinShopController.h"
#include "progression/UnlockSkinManager.h"

namespace wr {
namespace {

// The first run on the real home screen with its collection screens (attached in the home's
// "SkinShop" container), as a new player meets it after each tutorial round.
class FirstRunHomeTest : public test::HomeTest {
 protected:
  void StartWithCollection() {
    // Short ads, so the tutorial's interstitial is soon over.
    ASSERT_EQ(Storage::WriteFileAtomic(Storage::PathOf("ads_settings.json"),
                                       R"({"loadSeconds":0.05,"adSeconds":0.3})"),
              "");
    StartHome();  // the home screen attaches the collection screens itself
  }
  template <class T>
  T* Screen() {
    return home().gameObject().GetComponentInChildren<T>(true);
  }
  const std::string& Shown(const Ref<Text>& counter) { return counter->text; }
  // The hub draws among its games; these runs play the fortune wheel.
  void PinHubToFortuneWheel() {
    auto* hub = Screen<MiniGameManager>();
    for (std::size_t i = 0; i < hub->minigameSlots.size(); ++i)
      if (static_cast<int>(i) != MiniGameManager::kFortuneWheel) hub->minigameSlots[i] = nullptr;
  }
  // The three counters of the home screen show what the save file holds.
  void ExpectCountersShowTheSave() {
    const DataBase saved = SavedTree();
    EXPECT_EQ(Shown(home().moneyInfo->ticketValue), std::to_string(saved.playerInfo.money));
    EXPECT_EQ(Shown(home().gemInfo->ticketValue), std::to_string(saved.playerInfo.gem));
    EXPECT_EQ(Shown(home().ticketUIInfo->ticketValue), std::to_string(saved.playerInfo.goldTicket));
  }
  void Fast(float seconds) {
    Time::SetTimeScale(6);
    Frames(static_cast<int>(seconds * 10) + 1);
    Time::SetTimeScale(1);
  }
  // Back home at step 9: the hub opens on the fortune wheel; spins and books every prize
  // (extra spins included) until the closing popup shows, and returns it.
  MinigameRewardPopup* SpinTheHubWheelOut() {
    PinHubToFortuneWheel();
    Fast(1.2f);
    auto* game = Screen<FortuneWheel::GameController>();
    EXPECT_TRUE(game->isActiveAndEnabled()) << "the hub shows the fortune wheel";
    Frames(60);  // the tutorial's one interstitial plays first, on the real clock
    do {
      EXPECT_TRUE(UiTest::Click(&game->turnButton->gameObject()));
      Fast(8.5f);
      EXPECT_TRUE(game->popupPanel->gameObject().activeInHierarchy());
      EXPECT_TRUE(UiTest::Click(&game->popupPanel->claimButton->gameObject()));
    } while (game->totalEnergy > 0 && !::testing::Test::HasFailure());
    auto* closing = Screen<MinigameRewardPopup>();
    EXPECT_TRUE(closing->gameObject().activeSelf());
    Fast(1.6f);  // the lines count in
    return closing;
  }
};

// The whole first run of a new player through the real scenes: the help pages of each
// tutorial round are read and closed, then the player's autopilot plays the round out.
class FirstRunTest : public FirstRunHomeTest {
 protected:
  static constexpr int kLoadFrames = 60 * 10;
  static constexpr int kRoundFrames = 60 * 400;

  void TearDown() override {
    AutoPilot::SetEnabled(false);
    FirstRunHomeTest::TearDown();
  }
  bool RunUntilScene(int scene, int frames) {
    for (int i = 0; i < frames && SceneManager::activeSceneIndex() != scene; ++i) Frames(1);
    return SceneManager::activeSceneIndex() == scene;
  }
  // In a round: waits for the help pages, closes them with Got it, lets the autopilot play
  // and comes back to the home screen once the round is over.
  void PlayTutorialRound(int scene, int stepAfterStart) {
    ASSERT_TRUE(RunUntilScene(scene, kLoadFrames)) << "scene " << scene << " never loaded";
    TutorialManager* tutorial = nullptr;
    for (int i = 0; i < 60 * 6 && !(tutorial && tutorial->tutorialCommic->activeSelf()); ++i) {
      Frames(1);
      UIManager* ui = GameManager::Instance ? GameManager::Instance->uiManager.get() : nullptr;
      tutorial = ui ? dynamic_cast<TutorialManager*>(ui->tutorialManager.get()) : nullptr;
    }
    ASSERT_TRUE(tutorial && tutorial->tutorialCommic->activeSelf()) << "a first visit shows the help pages";
    EXPECT_EQ(SavedTree().playerInfo.stepPlay, stepAfterStart);
    ASSERT_TRUE(Click(tutorial->tutorialCommic->path() + "/Panel/GotIt"));
    AutoPilot::SetEnabled(true);
    ASSERT_TRUE(AutoPilot::InstallOn(*GameManager::Instance->player));
    ASSERT_TRUE(RunUntilScene(0, kRoundFrames)) << "the round on scene " << scene << " never ended";
    PinHubToFortuneWheel();
    AutoPilot::SetEnabled(false);
    Frames(kBarFrames);
    ExpectCountersShowTheSave();
  }
};

TEST_F(FirstRunTest, ANewPlayerGoesFromTheFirstRoundToTheNormalHomeScreen) {
  StartWithCollection();  // no save yet: a new player, sent straight to the first round
  ASSERT_NO_FATAL_FAILURE(PlayTutorialRound(1, 1));
  ASSERT_EQ(SavedTree().playerInfo.stepPlay, 1);

  // The free skin: the skin button, the wheel, the reveal.
  const int gemsBefore = SavedTree().playerInfo.gem;
  ASSERT_TRUE(UiTest::Click(&Screen<SkinButton>()->gameObject()));
  Fast(0.7f);
  ASSERT_TRUE(UiTest::Click(&Screen<SkinShopController>()->unlockButton.btn->gameObject()));
  EXPECT_EQ(SavedTree().playerInfo.gem, gemsBefore - 1);
  ExpectCountersShowTheSave();
  Fast(11.5f);
  auto* reveal = Screen<NewSkinManager>();
  ASSERT_TRUE(reveal->gameObject().activeSelf());
  const int won = reveal->skinId;
  ASSERT_TRUE(UiTest::Click(&reveal->equipNow->gameObject()));
  EXPECT_TRUE(SavedTree().playerInfo.skinStates[won].isUnlock);
  ASSERT_EQ(SavedTree().playerInfo.stepPlay, 4);
  Seconds(1);  // the reveal folds away

  // Play, the arrow to the second map, its free unlock, Join.
  ASSERT_TRUE(Click("PlayButton"));
  Seconds(2.2f);
  SelectMapManager& maps = *home().selectMapManager;
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 5);
  ASSERT_TRUE(maps.isOpen());
  ASSERT_TRUE(UiTest::Click(&maps.tutorialArrow->gameObject()));
  Seconds(0.6f);
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 6);
  ASSERT_TRUE(UiTest::Click(&maps.Cards()[1]->unlockBtn->gameObject()));
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 7);
  EXPECT_TRUE(SavedTree().playerInfo.mapData[1].isUnlock);
  Seconds(0.6f);
  ASSERT_EQ(maps.centeredIndex(), 1);
  ASSERT_TRUE(UiTest::Click(&maps.joinBtn->gameObject()));
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 8);
  ASSERT_NO_FATAL_FAILURE(PlayTutorialRound(2, 9));

  // Back home after the second round: the hub opens on the fortune wheel.
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 12);
  auto* game = Screen<FortuneWheel::GameController>();
  auto* closing = SpinTheHubWheelOut();
  ASSERT_FALSE(HasFailure());
  const DataBase beforeClaim = SavedTree();
  const int gold = closing->totalGold, gem = closing->totalGem, ticket = closing->totalTicket;
  ASSERT_TRUE(UiTest::Click(&closing->claimBtn->gameObject()));
  const DataBase saved = SavedTree();
  EXPECT_EQ(saved.playerInfo.money, beforeClaim.playerInfo.money + gold);
  EXPECT_EQ(saved.playerInfo.gem, beforeClaim.playerInfo.gem + gem);
  EXPECT_EQ(saved.playerInfo.goldTicket, beforeClaim.playerInfo.goldTicket + ticket);
  ExpectCountersShowTheSave();
  Fast(1);
  EXPECT_FALSE(closing->gameObject().activeInHierarchy());
  EXPECT_FALSE(game->isActiveAndEnabled());
  EXPECT_TRUE(home().playGameButton->gameObject().activeInHierarchy()) << "the normal home screen";
  EXPECT_EQ(SavedTree().playerInfo.skinSellectedId, won) << "wearing the free skin";
  // The last hint points at the PvP button; pressing it ends the sequence.
  ASSERT_TRUE(home().stageTutorial->isOverlayShown());
  ASSERT_TRUE(UiTest::Click(&home().pvpButton->gameObject()));
  EXPECT_FALSE(home().stageTutorial->isOverlayShown()) << "no hint left to follow";
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 13);
}

TEST_F(FirstRunHomeTest, AfterTheFirstRoundTheFreeSkinComesFromTheWheel) {
  WriteSave(1, [](DataBase& d) { d.playerInfo.gem = 0; });
  StartWithCollection();
  auto* skinButton = Screen<SkinButton>();
  ASSERT_NE(skinButton, nullptr);
  EXPECT_TRUE(home().stageTutorial->isOverlayShown());
  EXPECT_TRUE(skinButton->tutorialHand->activeSelf()) << "the hand points at the skin button";
  ASSERT_TRUE(UiTest::Click(&skinButton->gameObject()));
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 2);
  auto* shop = Screen<SkinShopController>();
  EXPECT_TRUE(shop->isOpen);
  Fast(0.7f);
  EXPECT_TRUE(shop->tutorialHand->activeSelf()) << "then at the random unlock";
  ASSERT_TRUE(UiTest::Click(&shop->unlockButton.btn->gameObject()));
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 3);
  EXPECT_EQ(SavedTree().playerInfo.gem, -1);
  EXPECT_EQ(Shown(home().gemInfo->ticketValue), "-1") << "the counter shows the spent gem";
  Fast(11.5f);
  auto* reveal = Screen<NewSkinManager>();
  ASSERT_TRUE(reveal->gameObject().activeSelf());
  int won = reveal->skinId;
  EXPECT_TRUE(SavedTree().playerInfo.skinStates[won].isUnlock);
  ASSERT_TRUE(UiTest::Click(&reveal->equipNow->gameObject()));
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 4);
  EXPECT_EQ(SavedTree().playerInfo.skinSellectedId, won);
}

TEST_F(FirstRunHomeTest, ANewPlayersLaunchIntoTheFirstRoundKeepsTheDesktopHintForLater) {
  Prefs::SetInt("MoveWin", 0);
  StartWithCollection();  // no save: straight into the first round
  Frames(2);
  EXPECT_EQ(Prefs::GetInt("MoveWin"), 0) << "not used up behind the loading screen";
}

TEST_F(FirstRunHomeTest, TheFirstLaunchsDesktopHintAnswersOverTheTutorialVeil) {
  Prefs::SetInt("MoveWin", 0);
  WriteSave(1);
  StartWithCollection();
  GameObject* popup = GameObject::Find("MoveDemoForWin");
  auto* hint = popup ? popup->GetComponent<MoveDemoForWin>() : nullptr;
  ASSERT_TRUE(hint && hint->gameObject().activeInHierarchy());
  ASSERT_TRUE(home().stageTutorial->isOverlayShown());
  ASSERT_TRUE(Answers(hint->closeBtn->gameObject()));
  ASSERT_TRUE(UiTest::Click(&hint->closeBtn->gameObject()));
  EXPECT_FALSE(hint->gameObject().activeInHierarchy());
  EXPECT_TRUE(Answers(Screen<SkinButton>()->gameObject())) << "then the hinted skin button";
}

TEST_F(FirstRunHomeTest, AfterTheSecondRoundTheHubPaysAndTheFirstRunGoesOn) {
  WriteSave(9, [](DataBase& d) {
    d.playerInfo.money = 100;
    d.playerInfo.gem = 2;
  });
  StartWithCollection();
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 12);
  auto* closing = SpinTheHubWheelOut();
  ASSERT_FALSE(HasFailure());
  int coins = 100 + closing->totalGold, gems = 2 + closing->totalGem;
  int tickets = SavedTree().playerInfo.goldTicket + closing->totalTicket;
  int pvpHints = 0;
  home().stageTutorial->pvpButtonHint = [&] { ++pvpHints; };
  ASSERT_TRUE(UiTest::Click(&closing->claimBtn->gameObject()));
  DataBase saved = SavedTree();
  EXPECT_EQ(saved.playerInfo.money, coins);
  EXPECT_EQ(saved.playerInfo.gem, gems);
  EXPECT_EQ(saved.playerInfo.goldTicket, tickets);
  EXPECT_EQ(Shown(home().moneyInfo->ticketValue), std::to_string(coins));
  EXPECT_EQ(Shown(home().gemInfo->ticketValue), std::to_string(gems));
  EXPECT_EQ(Shown(home().ticketUIInfo->ticketValue), std::to_string(tickets));
  EXPECT_EQ(pvpHints, 1) << "the first run goes on to its step-12 hint on the PvP button";
  EXPECT_TRUE(home().stageTutorial->isOverlayShown());
}

// After the wheel's claim the first run points at the PvP button, its last step: the hint's
// veil covers the rest of the home screen, so the PvP button must be the one that answers.
TEST_F(FirstRunHomeTest, AfterTheWheelIsClaimedThePvpButtonAnswers) {
  WriteSave(9);
  StartWithCollection();
  auto* closing = SpinTheHubWheelOut();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(UiTest::Click(&closing->claimBtn->gameObject()));
  Fast(1);
  EXPECT_FALSE(Screen<MiniGameManager>()->minigameSlots[MiniGameManager::kFortuneWheel]->activeInHierarchy())
      << "the wheel's slot, veil and all, is gone";
  EXPECT_TRUE(home().stageTutorial->isOverlayShown()) << "the step-12 hint on the PvP button";
  GameObject* pvp = GameObject::Find("PvpButton");
  ASSERT_TRUE(pvp);
  EXPECT_TRUE(Answers(*pvp));
  const std::vector<std::string> deaf = DeafHomeButtons();
  EXPECT_EQ(std::count(deaf.begin(), deaf.end(), pvp->path()), 0);
  ASSERT_TRUE(UiTest::Click(pvp));
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 13) << "the PvP button ends the first run";
}

}  // namespace
}  // namespace wr
