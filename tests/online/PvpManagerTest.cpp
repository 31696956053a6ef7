// Starting a PvP run: one map per round from that round's pool, counted once.
#include <gtest/gtest.h>

#include <algorithm>

#include "online/PvpManager.h"
#include "platform/core/Random.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class PvpManagerTest : public test::EngineTest {};

// Collects the distinct scenes of each round over forty fixed seeds, which keeps the draws
// repeatable. The final size check needs every map of a pool to turn up within those seeds, so a
// larger pool may need more of them.
TEST_F(PvpManagerTest, EveryRoundDrawsFromItsOwnPool) {
  PvpManager pvp;
  std::vector<std::vector<int>> seen(PvpRun::kRounds);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    pvp.DetectMapToPlay();
    for (int round = 0; round < PvpRun::kRounds; ++round) {
      const int scene = pvp.mapRound[static_cast<std::size_t>(round)];
      const std::vector<int>& pool = PvpManager::MapPool(round);
      ASSERT_NE(std::find(pool.begin(), pool.end(), scene), pool.end())
          << "round " << round << " scene " << scene;
      // A scene is kept once, so the size of the list is the number of different maps drawn.
      if (std::find(seen[round].begin(), seen[round].end(), scene) == seen[round].end())
        seen[round].push_back(scene);
    }
  }
  for (int round = 0; round < PvpRun::kRounds; ++round)
    EXPECT_EQ(seen[round].size(), PvpManager::MapPool(round).size())
        << "every map of round " << round << " comes up";
}

TEST_F(PvpManagerTest, ARunStartsAfreshCountsOncePvpAndOpensTheMapSelection) {
  PvpManager pvp;
  pvp.currentRound = 3;  // an old run left behind
  // Differs from the 50 expected below, so a value merely left alone would fail the check.
  pvp.numberBotRemain = 20;
  int quests = 0;
  std::vector<int> bars;
  // Both callbacks are set before the call, because DetectMapToPlay invokes them while it runs.
  pvp.addQuestPvp = [&] { ++quests; };
  pvp.openSelectMap = [&](int seconds) { bars.push_back(seconds); };
  pvp.DetectMapToPlay();
  EXPECT_TRUE(pvp.isPvpActive);
  EXPECT_EQ(pvp.currentRound, 0);
  EXPECT_EQ(pvp.numberBotRemain, 50);
  EXPECT_EQ(pvp.requestPlayer, 40);
  EXPECT_EQ(quests, 1);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_TRUE(bars[0] == 1 || bars[0] == 2);
}

}  // namespace
}  // namespace wr
