/*
 * Plays the treasure hunt through its screen: a test opens the game, presses boxes, lets game time
 * run and then reads the key counter, the prize popup and the saved player data. The fixture looks
 * up the controller once and shares it with the tests through a pointer. Tests that need known
 * prizes replace the dealt ones with a fixed table right after opening the game, since opening
 * deals a shuffled order. The shuffle has a test of its own that needs no screen, and the payout
 * test is repeated for several ways of ending the prize popup.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include "MinigameFixture.h"
#include "minigames/PopupRewardItem.h"
#include "minigames/TreasureHunt/GameController.h"
#include "minigames/TreasureHunt/Lootbox.h"
#include "platform/ui/Text.h"

namespace wr {
namespace treasure_hunt_test {
using TreasureHunt::GameController;
using TreasureHunt::MultiDimensionalRewards;
using TreasureHunt::RewardEnum;

class TreasureHuntTest : public test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    game = Find<GameController>(screens);
    // A fatal failure in SetUp makes the test framework skip the test body, so tests can use
    // `game` without checking it.
    ASSERT_NE(game, nullptr);
  }
  // Deals the boxes so that place p holds the prize at `byPlace[p]`.
  void Deal(const std::vector<MultiDimensionalRewards>& prizes) {
    game->LootboxRewards = prizes;
    // A prize belongs to the place given by its lootboxId, not by its index. Setting both equal
    // makes entry p the prize of place p, which the place numbers in the tests rely on.
    for (std::size_t i = 0; i < prizes.size(); ++i) game->LootboxRewards[i].lootboxId = static_cast<int>(i);
  }
  // A successful click means the press was delivered, not that a box opened. The 2.1 seconds let
  // the opening finish, because a press made during it is ignored.
  void Open(int place) {
    ASSERT_TRUE(UiTest::Click(game->lootboxContainers[static_cast<std::size_t>(place)].get()));
    Seconds(2.1f);
  }
  // Gives the amounts without their kinds, so the tests tell coins, gems and tickets apart by the
  // order of the lines.
  std::vector<std::string> ResultLines() const {
    std::vector<std::string> out;
    for (auto* line : game->popupParent->GetComponentsInChildren<PopupRewardItem>())
      out.push_back(line->rewardAmount->text);
    return out;
  }

  GameController* game = nullptr;
};

// After Deal the index is the place. Gold lies at 0 and 4, so opening both shows whether equal
// kinds are added up (100 + 50 = 150); place 3 holds two extra keys.
const std::vector<MultiDimensionalRewards> kPrizes = {
    {RewardEnum::Gold, {}, 100}, {RewardEnum::Gem, {}, 3},   {RewardEnum::Ticket, {}, 2},
    {RewardEnum::Energy, {}, 2}, {RewardEnum::Gold, {}, 50}, {RewardEnum::Gem, {}, 7}};

TEST_F(TreasureHuntTest, SetUpDealsTheBoxesWithTheSharedGeneratorsShuffle) {
  // The seed has to be set before the game opens, as the deal draws from this generator. A second
  // generator seeded with 7 then repeats the same draws on the list 0, 1, 2 and so on.
  GameController::SharedRandom().seed(7);
  OpenGame(MiniGameManager::kTreasureHunt);
  std::vector<int> expected(game->LootboxRewards.size());
  std::iota(expected.begin(), expected.end(), 0);
  std::mt19937 same(7);
  GameController::Shuffle(expected, same);
  std::vector<int> dealt;
  for (const auto& prize : game->LootboxRewards) dealt.push_back(prize.lootboxId);
  EXPECT_EQ(dealt, expected);
  EXPECT_EQ(game->totals.totalEnergy, 3);
  EXPECT_EQ(game->totals.totalEnergyText->text, "3");
  // The boxes sit under the controller's parent, not under the controller, so the first search
  // finds none and the second finds them.
  EXPECT_EQ(game->GetComponentsInChildren<TreasureHunt::Lootbox>(true).size(), 0u);
  EXPECT_EQ(game->transform().parent()->gameObject().GetComponentsInChildren<TreasureHunt::Lootbox>().size(),
            game->LootboxRewards.size())
      << "one box on each place that holds a prize";
}

TEST(TreasureHuntShuffle, IsAUniformPermutation) {
  // The fixed seed gives the same counts on each run, so the bounds below can't fail by chance now
  // and then.
  std::mt19937 random(3);
  std::map<int, int> firstPlace;
  constexpr int kRuns = 6000;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<int> a{0, 1, 2, 3, 4, 5};
    GameController::Shuffle(a, random);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "a permutation";
    ++firstPlace[a[0]];
  }
  for (auto [value, count] : firstPlace) {
    // Each value is expected in first place 6000 / 6 = 1000 times, and 851 to 1149 pass. The
    // standard deviation is about 29, so the margin is roughly five of them.
    EXPECT_GT(count, kRuns / 6 - 150) << value;
    EXPECT_LT(count, kRuns / 6 + 150) << value;
  }
  // The loop above sees just the values that came first at least once; a value missing from the
  // map would go unnoticed without this check.
  EXPECT_EQ(firstPlace.size(), 6u);
}

class TreasureHuntEndingTest : public TreasureHuntTest,
                               public testing::WithParamInterface<test::PrizeEnding> {};

TEST_P(TreasureHuntEndingTest, ThreeKeysOpenThreeBoxesAndTheCatchIsBookedOnce) {
  const test::PrizeEnding ending = GetParam();
  // Balances that differ from the catch show that the prize is added to what the player had, and
  // the one gem must come through unchanged.
  Player().money = 10;
  Player().gem = 1;
  Player().goldTicket = 0;
  OpenGame(MiniGameManager::kTreasureHunt);
  Deal(kPrizes);
  // The three starting keys go on 100 gold, 2 tickets and 50 gold. None of these places holds
  // keys, so the popup must be open after the third.
  Open(0);
  Open(2);
  Open(4);
  ASSERT_TRUE(game->popupPanel->isOpen());
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{"150", "2"})) << "coins, then tickets; no gem line";
  // A fatal failure inside a helper leaves just that helper; this wrapper stops the test as well.
  ASSERT_NO_FATAL_FAILURE(EndPrize(*game->popupPanel, ending));
  EXPECT_FALSE(game->isActiveAndEnabled()) << "the game's panel hides";
  // The factor covers the whole catch but not the old balance: a factor of 2 would book 300 gold
  // and save 10 + 300 = 310.
  const int k = Factor(ending);
  EXPECT_EQ(closing->totalGold, 150 * k);
  EXPECT_EQ(closing->totalTicket, 2 * k);
  DataBase saved = ClaimClosing();
  EXPECT_EQ(saved.playerInfo.money, 10 + 150 * k);
  EXPECT_EQ(saved.playerInfo.gem, 1);
  EXPECT_EQ(saved.playerInfo.goldTicket, 2 * k);
  EXPECT_EQ(stage->rewardMultiplier, 1);
  hub->ActiveDoubleReward();  // a late doubling finds nothing left to book
  EXPECT_EQ(closing->totalGold, 150 * k);
  EXPECT_EQ(Saved().playerInfo.money, 10 + 150 * k);
}

INSTANTIATE_TEST_SUITE_P(Endings, TreasureHuntEndingTest,
                         testing::Values(test::PrizeEnding::Claim, test::PrizeEnding::DoubledByAd,
                                         test::PrizeEnding::AdClosedEarly),
                         [](const auto& info) { return test::EndingName(info.param); });

TEST_F(TreasureHuntTest, EachBoxShowsThePrizeDealtToItsPlace) {
  OpenGame(MiniGameManager::kTreasureHunt);
  for (int place : {5, 1, 3}) {
    SCOPED_TRACE(place);
    Open(place);
    auto* box = game->lootboxContainers[static_cast<std::size_t>(place)]
                    ->GetComponentInChildren<TreasureHunt::Lootbox>();
    const MultiDimensionalRewards* prize = nullptr;
    // This deal is shuffled, so the prize is searched by its place instead of being taken by
    // index.
    for (const auto& p : game->LootboxRewards)
      if (p.lootboxId == place) prize = &p;
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(box->rewardText->text, std::to_string(prize->rewardAmount));
    // selectedRewardIds holds indexes into LootboxRewards, not places; the pointer difference
    // gives that index.
    EXPECT_EQ(game->selectedRewardIds.back(), static_cast<int>(prize - game->LootboxRewards.data()));
  }
}

TEST_F(TreasureHuntTest, KeysFoundEarlyOrWithTheLastKeyOpenMoreBoxes) {
  OpenGame(MiniGameManager::kTreasureHunt);
  Deal(kPrizes);
  // Keys run 3, 2, 1, then the last one is spent on place 3 and two are found: 1 - 1 + 2 = 2. The
  // popup must stay shut, since the game is not over at that moment.
  Open(0);
  Open(1);
  Open(3);  // two keys, found with the last key
  EXPECT_EQ(game->totals.totalEnergy, 2);
  EXPECT_EQ(game->totals.totalEnergyText->text, "2") << "shown as soon as they are found";
  EXPECT_FALSE(game->popupPanel->isOpen());
  Open(2);
  Open(4);
  Seconds(0.2f);
  ASSERT_TRUE(game->popupPanel->isOpen());
  // Gold from places 0 and 4 gives 150, then 3 gems and 2 tickets; the keys from place 3 get no
  // line.
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{"150", "3", "2"}));
}

TEST_F(TreasureHuntTest, PressesWhileABoxOpensOrOnAnOpenedBoxDoNothing) {
  OpenGame(MiniGameManager::kTreasureHunt);
  Deal(kPrizes);
  ASSERT_TRUE(UiTest::Click(game->lootboxContainers[0].get()));
  Seconds(0.5f);
  ASSERT_TRUE(UiTest::Click(game->lootboxContainers[1].get()));
  EXPECT_EQ(game->totals.totalEnergy, 2) << "the second press came while the first box opened";
  // Now 2.2 seconds have passed since the first press, so the next press is refused because the
  // box is open, not because one is still opening.
  Seconds(1.7f);
  Open(0);
  EXPECT_EQ(game->totals.totalEnergy, 2) << "an opened box is empty";
  // Neither ignored press may leave an entry here.
  EXPECT_EQ(game->selectedRewardIds, (std::vector<int>{0}));
}

TEST_F(TreasureHuntTest, ATicketBringsConfettiTwoSecondsAfterItsBoxOpens) {
  OpenGame(MiniGameManager::kTreasureHunt);
  Deal(kPrizes);
  ASSERT_TRUE(UiTest::Click(game->lootboxContainers[2].get()));
  // Place 2 holds the tickets. The effect must still be off at 1.7 seconds after the press and on
  // at 2.2.
  Seconds(1.7f);
  EXPECT_FALSE(game->confetiEffect->activeSelf());
  Seconds(0.5f);
  EXPECT_TRUE(game->confetiEffect->activeSelf());
}

}  // namespace treasure_hunt_test
}  // namespace wr
