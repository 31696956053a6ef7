/*
 * Plays the claw machine through its real buttons, from steering and pulling to the results popup
 * and the closing popup. A pull sends the claw down until it meets a token or the floor, then back
 * up, where the catch is counted and the popup opens. To know what will be caught, tests first
 * open the game, then replace the tossed-in tokens with a single one under the claw. Waiting is
 * done in frames, with a limit on the open-ended loops so that a stuck claw fails the test rather
 * than hanging it.
 */
#include "MinigameFixture.h"
#include "minigames/ClawMachine/ClawController.h"
#include "minigames/ClawMachine/GameController.h"
#include "minigames/ClawMachine/MoveButton.h"
#include "minigames/ClawMachine/Reward.h"
#include "minigames/PopupRewardItem.h"
#include "platform/core/Templates.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wr {
namespace {
using ClawMachine::ClawController;
using ClawMachine::GameController;
using ClawMachine::RewardEnum;

class ClawMachineTest : public test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    game = Find<GameController>(screens);
    ASSERT_NE(game, nullptr);
    claw = game->clawController.get();
  }
  void Open() {
    OpenGame(MiniGameManager::kClawMachine);
    Seconds(2);  // every token tossed in and settled
  }
  // An empty box with one token of `kind` lying right under the claw.
  void OnlyTokenUnderTheClaw(int kind) {
    EmptyBox();
    GameObject* token = Instantiate(game->Rewards[kind].rewardTemplate, vec3::zero, kIdentityRotation,
                                    &game->rewardsContainer->transform());
    Transform* field = claw->transform().parent();
    // Takes the claw's own x in the field's local space and turns the point into a world position,
    // so the token lies in the path of the descent wherever the claw stands.
    token->transform().SetPosition(field->TransformPoint({claw->transform().localPosition().x, -330, 0}));
    auto* reward = token->GetComponent<ClawMachine::Reward>();
    // A token made by hand has to be told its index into Rewards and the game it reports to.
    reward->rewardType = kind;
    reward->game = game;
    Seconds(0.5f);
  }
  void EmptyBox() {
    for (auto* token : game->rewardsContainer->GetComponentsInChildren<ClawMachine::Reward>())
      GameObject::Destroy(&token->gameObject());
    // The frame lets the destruction take effect before anything looks into the box again.
    Frames(1);
  }
  // Pulls and waits for the results popup; false when it never came.
  bool PullAndWait() {
    Press(game->pullBtn);
    // Gives up after 720 frames, 12 seconds.
    for (int i = 0; i < 60 * 12 && !game->popupPanel->isOpen(); ++i) Frames(1);
    return game->popupPanel->isOpen();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (auto* line : game->popupPanel->popupParent->GetComponentsInChildren<PopupRewardItem>())
      out.push_back(line->rewardAmount->text);
    return out;
  }
  float ClawX() const { return claw->transform().localPosition().x; }
  void Hold(const Ref<ClawMachine::MoveButton>& button, int frames) {
    // A drag that starts and ends at the same point is a press held still for that many frames.
    Vec2 at = button->GetComponent<RectTransform>()->ScreenCenter();
    UiTest::Drag(at, at, frames);
  }

  GameController* game = nullptr;
  ClawController* claw = nullptr;
};

TEST_F(ClawMachineTest, TheClawMovesTenUnitsAFrameWhileHeldAndNeverPastItsLimits) {
  Open();
  const float start = ClawX();
  Hold(claw->clawMoveButtonL, 5);
  const float moved = start - ClawX();
  // Five held frames should give about 50 units; the range of 40 to 70 leaves room for the frames
  // of pressing and letting go.
  EXPECT_GE(moved, 40);
  EXPECT_LE(moved, 70);
  EXPECT_EQ(static_cast<int>(moved) % 10, 0) << "whole steps of ten";
  Frames(5);
  EXPECT_FLOAT_EQ(start - ClawX(), moved) << "let go, it stays";
  // At ten units a frame this would be 1200 units, far enough to run into the limit and keep
  // pushing against it.
  Hold(claw->clawMoveButtonL, 120);
  EXPECT_FLOAT_EQ(ClawX(), static_cast<float>(claw->xMinValue));
  Hold(claw->clawMoveButtonR, 200);
  EXPECT_FLOAT_EQ(ClawX(), static_cast<float>(claw->xMaxValue));
}

// Adds a parameter to the shared fixture, so the helpers above work here for every kind of token.
class ClawMachineGrabTest : public ClawMachineTest, public testing::WithParamInterface<int> {};

TEST_P(ClawMachineGrabTest, TheClawSinksOntoATokenGrabsItAndCountsItOnlyAtTheTop) {
  const int kind = GetParam();
  Open();
  OnlyTokenUnderTheClaw(kind);
  Press(game->pullBtn);
  EXPECT_TRUE(claw->isPull);
  EXPECT_FALSE(game->pullBtn->interactable) << "no steering or pulling while the claw works";
  int frames = 0;
  while (claw->isPull && frames++ < 600) Frames(1);
  ASSERT_FALSE(claw->isPull) << "the descent stopped on the token";
  EXPECT_GT(claw->transform().localPosition().y, -300) << "well above the floor";
  // The frame count carries on from the descent, so both loops together stop at about 1200 frames.
  // The amount is checked before each frame, which would catch a token counted on the way up.
  while (claw->transform().localPosition().y < claw->startPositionY && frames++ < 1200) {
    EXPECT_EQ(game->Rewards[kind].rewardAmount, 0) << "nothing counts before the claw is back up";
    Frames(1);
  }
  Frames(4);  // the claw's last step up
  ASSERT_TRUE(game->RewardsCollected());
  Seconds(1.2f);
  ASSERT_TRUE(game->popupPanel->isOpen());
  // A token of the double kind counts as two, and the popup line has to show the same number.
  const int counted = kind == GameController::kDoubleKind ? 2 : 1;
  EXPECT_EQ(game->Rewards[kind].rewardAmount, counted);
  EXPECT_EQ(Lines(), std::vector<std::string>{std::to_string(counted)});
  EXPECT_TRUE(game->rewardsContainer->GetComponentsInChildren<ClawMachine::Reward>().empty())
      << "the catch is gone";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClawMachineGrabTest, testing::Values(0, 1, GameController::kDoubleKind));

TEST_F(ClawMachineTest, AnEmptyBoxStopsTheClawAtTheFloorAndAnEmptyCatchBooksNothing) {
  Open();
  EmptyBox();
  ASSERT_TRUE(PullAndWait()) << "the claw came back from the floor";
  // A catch of nothing still opens the popup, but without lines, and claiming it leads on to the
  // closing popup with all totals at zero.
  EXPECT_TRUE(Lines().empty());
  Press(game->popupPanel->claimButton);
  EXPECT_EQ(game->totals.totalGold + game->totals.totalGem + game->totals.totalTicket, 0);
  EXPECT_TRUE(closing->gameObject().activeSelf());
}

TEST_F(ClawMachineTest, AnEnergyTokenGivesTwoMorePullsWithTheClawReady) {
  Open();
  ASSERT_EQ(game->Rewards[GameController::kDoubleKind].rewardType, RewardEnum::Energy);
  OnlyTokenUnderTheClaw(GameController::kDoubleKind);
  ASSERT_TRUE(PullAndWait());
  Press(game->popupPanel->claimButton);
  // The two energy become further pulls, so claiming keeps the game open instead of moving on to
  // the closing popup.
  EXPECT_EQ(game->totals.totalEnergy, 2);
  EXPECT_TRUE(game->isActiveAndEnabled());
  EXPECT_TRUE(game->pullBtn->interactable);
  EXPECT_TRUE(claw->clawMoveButtonL->interactable);
  EXPECT_FALSE(claw->clawInside->enabled()) << "the inside counts again only at the next pull's top";
}

class ClawMachineEndingTest : public ClawMachineTest,
                              public testing::WithParamInterface<test::PrizeEnding> {};

TEST_P(ClawMachineEndingTest, OnePullToTheClosingPopupBooksTheCatchOnce) {
  const test::PrizeEnding ending = GetParam();
  // Starting from zero gems, the saved amount equals what this one pull brought in.
  Player().gem = 0;
  Open();
  ASSERT_EQ(game->Rewards[1].rewardType, RewardEnum::Gem);
  OnlyTokenUnderTheClaw(1);
  ASSERT_TRUE(PullAndWait());
  // A failed assertion inside EndPrize leaves only that helper; this wrapper ends the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(EndPrize(*game->popupPanel, ending));
  EXPECT_FALSE(game->isActiveAndEnabled());
  EXPECT_EQ(closing->totalGem, Factor(ending));
  EXPECT_EQ(ClaimClosing().playerInfo.gem, Factor(ending));
  // The reward has been claimed by now, so asking for the doubling again must leave the saved gems
  // unchanged.
  hub->ActiveDoubleReward();
  EXPECT_EQ(Saved().playerInfo.gem, Factor(ending));
}

INSTANTIATE_TEST_SUITE_P(Endings, ClawMachineEndingTest,
                         testing::Values(test::PrizeEnding::Claim, test::PrizeEnding::DoubledByAd,
                                         test::PrizeEnding::AdClosedEarly),
                         [](const auto& info) { return test::EndingName(info.param); });

}  // namespace
}  // namespace wr
