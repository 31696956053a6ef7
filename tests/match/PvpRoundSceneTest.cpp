// A PvP round on a real last-standing map: fifty entrants, a round decided when several fall
// in one step, and the survivors brought back as the next round's bots.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "match/GameManager.h"
#include "match/PlanceManager.h"
#include "match/Player.h"
#include "match/PvpRun.h"
#include "match/RoundResult.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/Scenes.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

constexpr int kPvpTestScene = 9;

class PvpRoundScene : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    run.mapRound.fill(kPvpTestScene);
    run.isPvpActive = true;
    PvpRun::Install(&run);
    services.prefs["MAP_09"] = 1;  // help pages read: the round opens by itself
  }
  void TearDown() override {
    RoundResult::SetListener(nullptr);
    PvpRun::Install(nullptr);
    test::EngineTest::TearDown();
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }

  PvpRun run;
  test::FakeMatchServices services;
};

TEST_F(PvpRoundScene, FallsInOneStepDecideTheRoundAndEveryoneStandingGoesThrough) {
  std::optional<RoundResult> result;
  RoundResult::SetListener([&](const RoundResult& r) { result = r; });
  SceneManager::LoadSceneNow(kPvpTestScene);
  Frames(2);
  GameManager* gm = GameManager::Instance;
  ASSERT_NE(gm, nullptr);
  ASSERT_EQ(gm->playerList.size(), 50u);

  // Twelve bots land on the fall plane in the same step: 38 stand, fewer than the 40 wanted.
  gm->isGameStart = true;
  const Vec3 plane = gm->planceManager->transform().position();
  std::vector<PlayerInfo> standingBots;
  int moved = 0;
  for (const Ref<Player>& p : gm->playerList) {
    if (p.get() == gm->player.get()) continue;
    if (moved < 12)
      p->transform().SetPosition(plane + Vec3(static_cast<float>(moved++), 0, 0));
    else
      standingBots.push_back(p->playerInfo);
  }
  Frames(3);
  EXPECT_TRUE(gm->isEndGame);
  EXPECT_EQ(gm->GetQuantilyPlayerAvailable(), 38);

  Seconds(5.5f);  // the banner, then the show takes over from the result stage
  ASSERT_TRUE(result);
  EXPECT_EQ(result->pvpRound, 1);
  EXPECT_EQ(result->participants, 50);
  EXPECT_EQ(result->qualified, 38);
  EXPECT_FALSE(result->eliminated);
  EXPECT_EQ(services.homeLoads, 0) << "a survived round goes on, not home";
  ASSERT_EQ(run.botIdList.size(), standingBots.size());
  for (std::size_t i = 0; i < standingBots.size(); ++i)
    EXPECT_EQ(run.botIdList[i].idDatabase, standingBots[i].idDatabase) << i;

  Seconds(11);  // the fallen counted off, fireworks, then the next map
  EXPECT_EQ(run.currentRound, 1);
  EXPECT_EQ(run.numberBotRemain, 40);
  EXPECT_EQ(run.requestPlayer, 30);
  GameManager* next = GameManager::Instance;
  ASSERT_NE(next, nullptr);
  ASSERT_EQ(next->playerList.size(), standingBots.size() + 1);
  for (std::size_t i = 0; i < standingBots.size(); ++i) {
    const PlayerInfo& bot = next->playerList[i]->playerInfo;
    EXPECT_EQ(bot.idDatabase, standingBots[i].idDatabase) << i;
    EXPECT_EQ(bot.botName, standingBots[i].botName) << i;
    EXPECT_EQ(bot.skinId, standingBots[i].skinId) << i;
  }
}

}  // namespace
}  // namespace wr
