/*
 * Visits the minigame hub again and again to check that its draw reaches all six games, and that
 * asking for a doubled reward with nothing won leaves the multiplier at 1.
 */
#include <array>

#include "MinigameFixture.h"
#include "platform/core/Random.h"

namespace wr {
namespace {

class MiniGameHubTest : public test::MinigameTest {};

TEST_F(MiniGameHubTest, EverySlotHoldsItsGameAndASeededRunOfVisitsShowsAllSix) {
  for (const auto& slot : hub->minigameSlots) ASSERT_TRUE(slot) << "all six games are in the build";
  // A fixed seed repeats the same draws, so the bounds below cannot fail by chance.
  Random::Seed(11);
  std::array<int, MiniGameManager::kSlots> shown{};
  constexpr int kVisits = 48;
  for (int visit = 0; visit < kVisits; ++visit) {
    hub->Init();
    Seconds(1.05f);
    const int drawn = hub->currentNameSpcae;
    ASSERT_GE(drawn, 0);
    ASSERT_TRUE(hub->minigameSlots[static_cast<std::size_t>(drawn)]->activeSelf());
    ++shown[static_cast<std::size_t>(drawn)];
    // Hidden again, so that the next visit's check cannot pass on a game left active.
    hub->minigameSlots[static_cast<std::size_t>(drawn)]->SetActive(false);
  }
  for (int game = 0; game < MiniGameManager::kSlots; ++game) {
    // 48 visits to six games average 8 each; 2 to 16 leaves room for uneven draws.
    EXPECT_GE(shown[static_cast<std::size_t>(game)], 2) << "game " << game;
    EXPECT_LE(shown[static_cast<std::size_t>(game)], 16) << "game " << game;
  }
}

TEST_F(MiniGameHubTest, ADoublingWithNoPrizeOnShowLeavesTheNextBookingSingle) {
  OpenGame(MiniGameManager::kSlotMachine);
  hub->ActiveDoubleReward();  // nothing won yet
  EXPECT_EQ(stage->rewardMultiplier, 1);
}

}  // namespace
}  // namespace wr
