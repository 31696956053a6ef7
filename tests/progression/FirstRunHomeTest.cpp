#include "frontend/GemInfo.h"
#include "frontend/MoneyInfo.h"
#include "frontend/StageTutorial.h"
#include "frontend/TicketUiInfo.h"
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
#include "frontend/support/HomeFixture.h"

namespace wr {
namespace {

// The first run on the real home screen with its collection screens (attached in the home's
// "SkinShop" container), as a new player meets it after each tutorial round.
class FirstRunHomeTest : public test::HomeTest {
 protected:
  void StartWithCollection() {
    // Short ads, so the tutorial's interstitial is soon over.
    ASSERT_EQ(Storage::WriteFileAtomic(Storage::PathOf("ads_settings.json"), R"({"loadSeconds":0.05,"adSeconds":0.3})"), "");
    StartHome();  // the home screen attaches the collection screens itself
  }
  template <class T>
  T* Screen() {
    return home().gameObject().GetComponentInChildren<T>(true);
  }
  const std::string& Shown(const Ref<Text>& counter) { return counter->text; }
  void Fast(float seconds) {
    Time::SetTimeScale(6);
    Frames(static_cast<int>(seconds * 10) + 1);
    Time::SetTimeScale(1);
  }
};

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

TEST_F(FirstRunHomeTest, AfterTheSecondRoundTheHubPaysAndTheFirstRunGoesOn) {
  WriteSave(9, [](DataBase& d) {
    d.playerInfo.money = 100;
    d.playerInfo.gem = 2;
  });
  StartWithCollection();
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, 12);
  Fast(1.2f);
  auto* game = Screen<FortuneWheel::GameController>();
  ASSERT_TRUE(game->isActiveAndEnabled()) << "the hub shows the fortune wheel";
  Frames(60);  // the tutorial's one interstitial plays first, on the real clock
  ASSERT_TRUE(UiTest::Click(&game->turnButton->gameObject()));
  Fast(8.5f);
  ASSERT_TRUE(game->popupPanel->gameObject().activeInHierarchy());
  ASSERT_TRUE(UiTest::Click(&game->popupPanel->claimButton->gameObject()));
  if (game->totalEnergy > 0) {  // an extra spin: spin it too
    ASSERT_TRUE(UiTest::Click(&game->turnButton->gameObject()));
    Fast(8.5f);
    ASSERT_TRUE(UiTest::Click(&game->popupPanel->claimButton->gameObject()));
  }
  auto* closing = Screen<MinigameRewardPopup>();
  ASSERT_TRUE(closing->gameObject().activeSelf());
  int coins = 100 + closing->totalGold, gems = 2 + closing->totalGem;
  int tickets = SavedTree().playerInfo.goldTicket + closing->totalTicket;
  Fast(1.6f);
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

}  // namespace
}  // namespace wr
