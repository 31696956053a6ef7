/*
 * Drives the match manager directly, without a map scene, and checks how it ends a round, hands
 * out the crown, counts participants and applies a map's rules. The tests set its state by hand
 * and then call the method under test.
 */
#include <gtest/gtest.h>

#include "match/RoundOverManager.h"
#include "match/UIManager.h"
#include "match/support/MatchFixture.h"
#include "platform/core/Random.h"

namespace wr {
namespace {

class GameManagerTest : public test::MatchTest {};

TEST_F(GameManagerTest, OnlyTheFirstRoundOverOfARoundCounts) {
  auto* ui = GameObject::Create("Canvas")->AddComponent<UIManager>();
  ui->roundOverManager = GameObject::Create("RoundOver")->AddComponent<RoundOverManager>();
  gm->uiManager = ui;
  gm->isGameStart = true;
  // The two calls pass opposite values, so isEliminated shows which one was kept, and a single
  // music stop shows that the second did nothing.
  gm->OnRoundOver(true);   // e.g. the player fell ...
  gm->OnRoundOver(false);  // ... while the clock ran out in the same frame
  Frames(1);
  EXPECT_TRUE(gm->isEndGame);
  EXPECT_FALSE(gm->isGameStart);
  EXPECT_EQ(services.bgmStops, 1);
  EXPECT_TRUE(ui->roundOverManager->isEliminated);
}

TEST_F(GameManagerTest, RoundOverBeforeTheRoundRunsIsIgnored) {
  gm->OnRoundOver(false);
  EXPECT_FALSE(gm->isEndGame);
}

TEST_F(GameManagerTest, TheCrownNeverStartsOnThePlayer) {
  AddFullField();
  gm->winRule = WinRule::KeepItem;
  for (int seed = 0; seed < 200; ++seed) {
    Random::Seed(seed);
    // Takes the crown from everyone first, so that a holder from the previous seed cannot affect
    // this one.
    for (const Ref<Player>& p : gm->playerList) p->ActiveCrownGame(false);
    gm->SetRandomCrown();
    ASSERT_FALSE(local->isGrab) << "seed " << seed;
    ASSERT_TRUE(gm->playerKeepCrown);
    EXPECT_FALSE(gm->playerKeepCrown->isMainPlayer);
  }
}

// Of 15 participants one is flagged as eliminated and another has its object destroyed, which
// leaves 13. The frame lets the destruction take effect before the count.
TEST_F(GameManagerTest, CountsOnlyParticipantsStillStanding) {
  AddFullField();
  gm->playerList[2]->playerInfo.isEliminated = true;
  GameObject::Destroy(&gm->playerList[5]->gameObject());
  Frames(1);
  EXPECT_EQ(gm->GetQuantilyPlayerAvailable(), 13);
}

TEST_F(GameManagerTest, RuleTableReachesTheFlags) {
  gm->mapID = MapID::MAP_17;
  gm->SetMechanismGamePlay();
  EXPECT_TRUE(gm->mapMechanism.isTeamGame);
  EXPECT_EQ(gm->winRule, WinRule::None);
  gm->mapID = MapID::MAP_08;
  gm->SetMechanismGamePlay();
  EXPECT_TRUE(gm->isKeepItemMap());
}

}  // namespace
}  // namespace wr
