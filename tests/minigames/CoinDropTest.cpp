/*
 * Plays the coin drop game from the hub to the closing popup and checks what each landing pays.
 * The fixture opens the game, gathers its slots, and steers the coin by killing its slide and
 * placing it over a slot before pressing drop. Open has to run before SlotX or DropInto, because
 * they index the list it fills. RemovePegs makes the fall vertical, so tests that aim at a slot
 * call it first.
 */
#include <cmath>

#include "MinigameFixture.h"
#include "minigames/DropGame/CoinObject.h"
#include "minigames/DropGame/GameController.h"
#include "minigames/MinigameCoinSlotObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace wr {
namespace coin_drop_test {
using DropGame::GameController;
using DropGame::RewardEnum;

class CoinDropTest : public test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    game = Find<GameController>(screens);
    ASSERT_NE(game, nullptr);
  }
  void Open() {
    OpenGame(MiniGameManager::kCoinDrop);
    Seconds(0.6f);  // the prizes are in their slots and the coin slides
    // Appends in hierarchy order, so call Open once per test. The tests treat position i in this
    // list as index i of RewardSlots.
    for (auto* slot : game->GetComponentsInChildren<MinigameCoinSlotObject>(true)) slots.push_back(slot);
  }
  // Without pegs a coin falls straight down into the slot below it.
  void RemovePegs() {
    for (Transform* child : game->coinContainer->transform().parent()->children())
      if (child->gameObject().name() == "Peg") child->gameObject().SetActive(false);
  }
  // Takes the slot from world space into the rail's space, then subtracts the container's offset.
  // The result is an x that can be given to, or compared with, the coin's local position.
  float SlotX(int slot) const {
    Transform* rail = game->coinContainer->transform().parent();
    return rail->InverseTransformPoint(slots[static_cast<std::size_t>(slot)]->transform().position()).x -
           game->coinContainer->transform().localPosition().x;
  }
  // Stops the slide with the coin above `slot` and drops it; waits until it has landed.
  void DropInto(int slot) {
    ASSERT_TRUE(game->dropButton->interactable);
    // A running slide would overwrite the position set next, so it has to end first.
    Tweens::Kill(&game->coinObject->transform());
    game->coinObject->transform().SetLocalPosition({SlotX(slot), 0, 0});
    Press(game->dropButton);
    WaitLanding();
  }
  void WaitLanding() {
    // Capped at 240 frames, so a coin that never lands fails the test instead of hanging it.
    for (int i = 0; i < 240 && game->isDrop; ++i) Frames(1);
    ASSERT_FALSE(game->isDrop) << "the coin came to an end";
    Frames(1);
  }

  GameController* game = nullptr;
  std::vector<MinigameCoinSlotObject*> slots;
};

TEST_F(CoinDropTest, TheSlotBelowWhereverTheSlideHasBroughtTheCoinPays) {
  Open();
  RemovePegs();
  Frames(23);
  // Read before the press, while the coin is still at the place it falls from.
  const float x = game->coinObject->transform().localPosition().x;
  Press(game->dropButton);
  WaitLanding();
  int below = -1;
  // A slot within 80 units of the coin counts as the one below it. If none is that near, the index
  // stays -1 and the next assertion stops the test before it is used.
  for (int s = 0; s < static_cast<int>(slots.size()); ++s)
    if (std::abs(SlotX(s) - x) < 80) below = s;
  ASSERT_GE(below, 0);
  ASSERT_TRUE(game->popupPanel->isOpen());
  EXPECT_EQ(game->CollectedRewardIndex(), below);
  EXPECT_EQ(game->rewardAmount->text, std::to_string(game->RewardSlots[below].rewardAmount));
}

TEST_F(CoinDropTest, EachSlotPaysOncePerGameAndACoinInAPaidSlotIsLostWithItsDrop) {
  Open();
  RemovePegs();
  // Three drops for three landings: the paid one leaves 2, the wasted one 1, and the drop into
  // slot 4 leaves none, which brings up the closing popup.
  game->totals.totalEnergy = 3;
  ASSERT_EQ(game->RewardSlots[0].rewardType, RewardEnum::Gold);
  const int coins = game->RewardSlots[0].rewardAmount;
  DropInto(0);
  ASSERT_TRUE(game->popupPanel->isOpen());
  Press(game->popupPanel->claimButton);
  EXPECT_EQ(game->totals.totalGold, coins);
  EXPECT_TRUE(slots[0]->isClaimed);
  Seconds(0.6f);
  DropInto(0);
  EXPECT_FALSE(game->popupPanel->isOpen()) << "the slot has paid already";
  EXPECT_EQ(game->totals.totalGold, coins);
  EXPECT_EQ(game->totals.totalEnergy, 1) << "the drop stays spent";
  Seconds(0.6f);
  DropInto(4);
  ASSERT_TRUE(game->popupPanel->isOpen());
  Press(game->popupPanel->claimButton);
  // The sum needs slot 4 to pay gold, like slot 0.
  EXPECT_EQ(game->totals.totalGold, coins + game->RewardSlots[4].rewardAmount);
  EXPECT_TRUE(closing->gameObject().activeSelf());
}

TEST_F(CoinDropTest, AnEnergySlotGivesAnotherDropWhichFailsInTheSameSlot) {
  Open();
  RemovePegs();
  ASSERT_EQ(game->RewardSlots[1].rewardType, RewardEnum::Energy);
  DropInto(1);
  Press(game->popupPanel->claimButton);
  // The only drop was spent and the prize gives one back: 1 - 1 + 1 = 1.
  EXPECT_EQ(game->totals.totalEnergy, 1);
  Seconds(0.6f);
  DropInto(1);
  EXPECT_FALSE(game->popupPanel->isOpen());
  EXPECT_FALSE(game->isActiveAndEnabled()) << "no drop left";
  EXPECT_TRUE(closing->gameObject().activeSelf());
}

TEST_F(CoinDropTest, ACoinAtRestAwayFromTheSlotsCanBeFreedForItsDropBack) {
  Open();
  // A ledge under the rail, where a coin can come to rest.
  GameObject* ledge = GameObject::Create("Ledge", game->coinContainer->transform().parent());
  // Wide enough that the coin's place in its slide need not be controlled here.
  ledge->transform().SetLocalPosition(game->coinContainer->transform().localPosition() + Vec3{0, -140, 0});
  ledge->AddComponent<BoxCollider2D>(Vec2{1000, 30});
  Frames(2);
  Press(game->dropButton);
  Seconds(2);
  // The coin has reached no slot, so the drop still counts as running while the close button is
  // offered.
  ASSERT_TRUE(game->isDrop);
  ASSERT_TRUE(game->closeBtn->gameObject().activeInHierarchy()) << "the coin rests on the ledge";
  // Kept for comparison only. The press below replaces the coin, so this pointer must not be
  // followed afterwards.
  GameObject* stuck = game->coinObject.get();
  Press(game->closeBtn);
  Frames(1);
  EXPECT_EQ(game->totals.totalEnergy, 1) << "the drop is given back";
  EXPECT_FALSE(game->closeBtn->gameObject().activeInHierarchy());
  EXPECT_NE(game->coinObject.get(), stuck) << "a new coin slides";
  EXPECT_TRUE(game->dropButton->interactable);
  EXPECT_FALSE(game->popupPanel->isOpen());
}

class CoinDropEndingTest : public CoinDropTest, public testing::WithParamInterface<test::PrizeEnding> {};

TEST_P(CoinDropEndingTest, OneDropToTheClosingPopupBooksTheSlotOnce) {
  const test::PrizeEnding ending = GetParam();
  // Starting from zero makes the saved ticket count equal to the prize alone.
  Player().goldTicket = 0;
  Open();
  RemovePegs();
  ASSERT_EQ(game->RewardSlots[2].rewardType, RewardEnum::Ticket);
  const int tickets = game->RewardSlots[2].rewardAmount;
  DropInto(2);
  // A fatal assertion leaves only the function it is in, so this wrapper is what ends the test
  // when the helper fails.
  ASSERT_NO_FATAL_FAILURE(EndPrize(*game->popupPanel, ending));
  EXPECT_TRUE(game->confetiEffect->activeSelf());
  EXPECT_EQ(closing->totalTicket, tickets * Factor(ending));
  EXPECT_EQ(ClaimClosing().playerInfo.goldTicket, tickets * Factor(ending));
  // A doubling asked for after the claim must leave the save as it is.
  hub->ActiveDoubleReward();
  EXPECT_EQ(Saved().playerInfo.goldTicket, tickets * Factor(ending));
}

INSTANTIATE_TEST_SUITE_P(Endings, CoinDropEndingTest,
                         testing::Values(test::PrizeEnding::Claim, test::PrizeEnding::DoubledByAd,
                                         test::PrizeEnding::AdClosedEarly),
                         [](const auto& info) { return test::EndingName(info.param); });

}  // namespace coin_drop_test
}  // namespace wr
