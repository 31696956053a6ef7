// The PvP entry of the home screen: a gold ticket per run, the free-play ad without one,
// and the last step of the first-run sequence.
#include <gtest/gtest.h>

#include "data/TutorialSteps.h"
#include "frontend/PopupPvpWarning.h"
#include "frontend/PvpButton.h"
#include "frontend/StageTutorial.h"
#include "frontend/TutorialHand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "progression/SkinShopController.h"
#include "support/HomeFixture.h"

namespace wr::test {
namespace {

class PvpEntryTest : public HomeTest {
 protected:
  // The ticket count goes into the save before the home screen starts, so the button's label and
  // the first click both work from loaded data.
  void Start(int step, int tickets) {
    WriteSave(step, [tickets](DataBase& d) { d.playerInfo.goldTicket = tickets; });
    StartHome();
  }
  PvpButton& button() { return *home().pvpButton; }
  PvpManager& run() { return StageManager::Instance->pvpManager; }
};

TEST_F(PvpEntryTest, OneTicketIsSpentOncePerClickAndTheRunStartsASecondLater) {
  Start(TutorialSteps::kFinished, 1);
  ASSERT_TRUE(button().gameObject().activeInHierarchy()) << "a finished player sees the button";
  EXPECT_EQ(button().ticketCount->text, "x1");
  ASSERT_TRUE(Click("PvpButton"));
  // The first tap already took the count from 1 to 0. This one must neither spend again nor open
  // the popup for players without a ticket, which the last line of the test checks.
  ASSERT_TRUE(Click("PvpButton"));  // a second tap while the run is on its way
  EXPECT_EQ(save().database.playerInfo.goldTicket, 0);
  EXPECT_EQ(SavedTree().playerInfo.goldTicket, 0);
  EXPECT_TRUE(button().fxMinus->activeSelf());
  EXPECT_FALSE(run().isPvpActive);
  // The run was still inactive right after the taps; 1.1 seconds passes the one-second delay with
  // a small margin.
  Seconds(1.1f);
  EXPECT_TRUE(run().isPvpActive);
  // One run is counted for two taps.
  EXPECT_EQ(save().database.playerInfo.playPvpTime, 1);
  EXPECT_FALSE(home().popupPvpWarning->gameObject().activeSelf());
}

TEST_F(PvpEntryTest, WithoutATicketTheFreePlayAdStartsARun) {
  Start(TutorialSteps::kFinished, 0);
  ASSERT_TRUE(Click("PvpButton"));
  Frames(2);
  ASSERT_TRUE(home().popupPvpWarning->gameObject().activeSelf());
  EXPECT_FALSE(run().isPvpActive);
  home().popupPvpWarning->OnFreePlay();
  // The wait has to cover both the ad and the start of the run behind it. The count is still 0
  // afterwards, so a run paid for by an ad leaves no ticket over.
  Seconds(8);  // the whole rewarded ad
  EXPECT_TRUE(run().isPvpActive);
  EXPECT_EQ(save().database.playerInfo.goldTicket, 0);
}

TEST_F(PvpEntryTest, TheSkinShopOpensOverTheButtonLikeOverEveryHomeButton) {
  Start(TutorialSteps::kFinished, 1);
  home().gameObject().GetComponentInChildren<SkinShopController>(true)->Open();
  Seconds(1);  // slid in
  const Vec2 centre = button().GetComponent<RectTransform>()->ScreenCenter();
  // The raycast returns the topmost graphic, which may be a child of a button, so the check climbs
  // to the parent Button before comparing.
  Graphic* top = UiSystem::Get().Raycast(centre);
  ASSERT_NE(top, nullptr);
  EXPECT_NE(top->gameObject().GetComponentInParent<Button>(), button().btn.get())
      << "the shop's panel, not the PvP button, takes a tap there";
}

TEST_F(PvpEntryTest, AtStepTwelveTheHandPointsAtTheButtonAndPressingItFinishesTheSequence) {
  // With one ticket in hand the press takes the ticket path instead of opening the popup.
  Start(TutorialSteps::kPvpHint, 1);
  ASSERT_TRUE(button().gameObject().activeInHierarchy());
  EXPECT_TRUE(button().tutorialHand->hand->gameObject().activeSelf());
  ASSERT_TRUE(Click("PvpButton"));
  // Read from the file, so the finished step must be written by the press itself and not at some
  // later save.
  EXPECT_EQ(SavedTree().playerInfo.stepPlay, TutorialSteps::kFinished);
  EXPECT_FALSE(button().tutorialHand->hand->gameObject().activeSelf());
  EXPECT_FALSE(home().stageTutorial->gameObject().activeSelf()) << "no overlay left waiting";
}

}  // namespace
}  // namespace wr::test
