/*
 * Pulls the slot machine's handle and checks where the reels stop, what the prize table pays and
 * how prizes are booked. Rig makes a pull a sure win on one symbol; with chanceRatio at 0 a prize
 * comes only when the three reels happen to agree. Pull waits until reels and popup are done,
 * after which Stops reads the cell shown on each reel. When the last pull is used up, the totals
 * go to the closing popup.
 */
#include "MinigameFixture.h"
#include "minigames/SlotMachine/Column.h"
#include "minigames/SlotMachine/GameController.h"
#include "platform/ui/Text.h"

namespace wr {
namespace slot_machine_test {
using SlotMachine::Column;
using SlotMachine::GameController;
using SlotMachine::RewardEnum;

class SlotMachineTest : public test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    game = Find<GameController>(screens);
    ASSERT_NE(game, nullptr);
  }
  // Every pull is a sure win on `symbol`.
  void Rig(int symbol) {
    // The ratio settles that a pull wins and the chances settle on which symbol, so both have to
    // be set.
    game->chanceRatio = 100;
    for (std::size_t i = 0; i < game->SlotTypes.size(); ++i)
      game->SlotTypes[i].rewardChance = static_cast<int>(i) == symbol ? 100 : -1;
  }
  void Pull() {
    ASSERT_TRUE(game->pullButton->interactable);
    Press(game->pullButton);
    Seconds(6);  // the last reel stops and a prize popup has come up
  }
  std::vector<int> Stops() const {
    std::vector<int> cells;
    for (const auto& row : game->rows) cells.push_back(row->currentSlot);
    return cells;
  }

  GameController* game = nullptr;
};

// One row of the expected prize table; symbol is an index into SlotTypes.
struct Payout {
  int symbol;
  RewardEnum category;
  int value;
};

class SlotMachinePayoutTest : public SlotMachineTest, public testing::WithParamInterface<Payout> {};

TEST_P(SlotMachinePayoutTest, ThreeOfASymbolPayItsPrizeInItsCategory) {
  const Payout p = GetParam();
  OpenGame(MiniGameManager::kSlotMachine);
  // The table is checked before the pull, so a changed setup fails here and not in the totals
  // further down.
  ASSERT_EQ(game->SlotTypes[p.symbol].rewardCategory, p.category) << "the machine's table";
  ASSERT_EQ(game->SlotTypes[p.symbol].rewardValue, p.value);
  Rig(p.symbol);
  Pull();
  // Parentheses matter here: they make three copies of the symbol, while braces would make a list
  // of two numbers.
  EXPECT_EQ(Stops(), std::vector<int>(3, p.symbol));
  ASSERT_TRUE(game->popupPanel->isOpen());
  EXPECT_EQ(game->rewardTextPopup->text, std::to_string(p.value));
  Press(game->popupPanel->claimButton);
  const bool extraPull = p.category == RewardEnum::Energy;
  EXPECT_EQ(game->totals.totalGold, p.category == RewardEnum::Gold ? p.value : 0);
  EXPECT_EQ(game->totals.totalGem, p.category == RewardEnum::Gem ? p.value : 0);
  EXPECT_EQ(game->totals.totalTicket, p.category == RewardEnum::Ticket ? p.value : 0);
  // The pull spent the only energy, so what remains is what the prize added.
  EXPECT_EQ(game->totals.totalEnergy, extraPull ? p.value : 0);
  EXPECT_EQ(game->isActiveAndEnabled(), extraPull) << "only an extra pull keeps the game going";
  EXPECT_EQ(closing->gameObject().activeSelf(), !extraPull);
}

INSTANTIATE_TEST_SUITE_P(Table, SlotMachinePayoutTest,
                         testing::Values(Payout{0, RewardEnum::Gold, 150}, Payout{1, RewardEnum::Gem, 5},
                                         Payout{2, RewardEnum::Ticket, 1}, Payout{3, RewardEnum::Energy, 1}));

TEST_F(SlotMachineTest, WithoutSureWinsOnlyCoincidingStopsPayAndTheyPayTheCoincidingSymbol) {
  OpenGame(MiniGameManager::kSlotMachine);
  game->chanceRatio = 0;
  // One energy for each pull of the loop; energy prizes can only add to it, so the button stays
  // usable to the end.
  game->totals.totalEnergy = 30;
  int matches = 0, misses = 0;
  for (int pull = 0; pull < 30; ++pull) {
    SCOPED_TRACE(pull);
    Pull();
    std::vector<int> stops = Stops();
    bool same = stops[0] == stops[1] && stops[1] == stops[2];
    // Checked in both directions: equal stops must open the popup, and unequal ones must not.
    ASSERT_EQ(game->popupPanel->isOpen(), same);
    if (!same) {
      ++misses;
      continue;
    }
    ++matches;
    EXPECT_EQ(game->NextSlotIndex(), stops[0]);
    EXPECT_EQ(game->rewardTextPopup->text, std::to_string(game->SlotTypes[stops[0]].rewardValue));
    Press(game->popupPanel->claimButton);
  }
  // Makes sure that the case without a prize came up at all.
  EXPECT_GT(misses, 0);
}

class SlotMachineEndingTest : public SlotMachineTest,
                              public testing::WithParamInterface<test::PrizeEnding> {};

TEST_P(SlotMachineEndingTest, OnePullToTheClosingPopupBooksThePrizeOnce) {
  const test::PrizeEnding ending = GetParam();
  Player().money = 0;
  OpenGame(MiniGameManager::kSlotMachine);
  Rig(0);  // 150 coins
  Pull();
  ASSERT_NO_FATAL_FAILURE(EndPrize(*game->popupPanel, ending));
  EXPECT_EQ(stage->rewardMultiplier, 1);
  EXPECT_FALSE(game->isActiveAndEnabled()) << "no pull left";
  EXPECT_EQ(closing->totalGold, 150 * Factor(ending));
  EXPECT_EQ(ClaimClosing().playerInfo.money, 150 * Factor(ending));
  // The prize has been paid already, so this must change nothing in the save.
  hub->ActiveDoubleReward();
  EXPECT_EQ(Saved().playerInfo.money, 150 * Factor(ending)) << "a late doubling books nothing";
}

INSTANTIATE_TEST_SUITE_P(Endings, SlotMachineEndingTest,
                         testing::Values(test::PrizeEnding::Claim, test::PrizeEnding::DoubledByAd,
                                         test::PrizeEnding::AdClosedEarly),
                         [](const auto& info) { return test::EndingName(info.param); });

TEST_F(SlotMachineTest, ASureWinOnTheCellShownStillTurnsAWholeTurnAndEveryTargetIsReached) {
  OpenGame(MiniGameManager::kSlotMachine);
  Column* reel = game->rows[0].get();
  for (int from = 0; from < 4; ++from)
    for (int to = 0; to < 4; ++to) {
      SCOPED_TRACE(testing::Message() << from << " -> " << to);
      // Turns the reel back to the start cell if the last round left it elsewhere: after 0 -> 1 it
      // stands on 1 and must return to 0 before 0 -> 2.
      if (reel->currentSlot != from) {
        reel->StartRotating(true, from, 4);
        Seconds(6);
      }
      ASSERT_EQ(reel->currentSlot, from);
      reel->StartRotating(true, to, 4);
      // Four cells make a whole turn, so even 2 -> 2 has to move at least that far.
      EXPECT_GE(reel->randomValue, 4);
      Seconds(6);
      ASSERT_TRUE(reel->ColumnStopped());
      EXPECT_EQ(reel->currentSlot, to);
      // Each cell further on puts the reel one row height lower: cell 0 rests at 0, cell 3 at
      // three heights below.
      EXPECT_NEAR(reel->transform().localPosition().y, -Column::kRowHeight * static_cast<float>(to), 0.01f);
    }
}

TEST_F(SlotMachineTest, APullWhileTheReelsTurnSpendsNothing) {
  OpenGame(MiniGameManager::kSlotMachine);
  game->chanceRatio = 0;
  // Two pulls, so that a second one spent by mistake would show as 0. With a single pull the empty
  // count could hide it.
  game->totals.totalEnergy = 2;
  Press(game->pullButton);
  game->CheckResults();  // the handle, pulled again mid-spin
  EXPECT_EQ(game->totals.totalEnergy, 1);
}

}  // namespace slot_machine_test
}  // namespace wr
