// The ball game's pieces on the real MAP_11 scene, held before the round starts (nobody has
// read the help pages yet), so balls and participants stay where a test puts them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "bots/BotController.h"
#include "bots/MovementMap_11.h"
#include "maps/Goal_Scoccer.h"
#include "maps/MapManager_11.h"
#include "match/GameManager.h"
#include "match/HitBehavior.h"
#include "match/TeamScoreUI.h"
#include "match/UIManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Loads MAP_11 and checks the ball game's rules around its manager: the two sides, which team a
// goal scores for, how many balls are in play and which goal the bots head for. SetUp finds the
// GameManager and MapManager_11 that the helpers read, so both are asserted before a test runs.
// Tests spawn or move balls, set isGameStart or call Blow, then read scores, ball counts and
// ragdoll flags. The BallStrategy test needs no scene, as it calls a static function with plain
// vectors.
class BallMapTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(11);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    manager = gm->GetComponent<MapManager_11>();
    ASSERT_NE(manager, nullptr);
  }
  // Returns a reference to the live scores, indexed by team id, so each call sees the current
  // values.
  const std::array<int, 2>& Scores() const { return gm->uiManager->teamScoreUI->scores; }
  Goal_Scoccer& GoalOf(int team) const {
    return *manager->goals[static_cast<std::size_t>(team)]->GetComponent<Goal_Scoccer>();
  }
  // A ball dropped into the net of `team`'s goal.
  void ShootInto(int team) {
    Instantiate("SoccerBall", GoalOf(team).transform().position(), kIdentityRotation,
                &manager->ballParent->transform());
  }
  // Takes the first match in playerList order. The cast skips participants that are not bots, and
  // a team without a bot gives null, so callers assert the result.
  BotController* FirstBotOfTeam(int team) const {
    for (const Ref<Player>& p : gm->playerList)
      if (auto* bot = dynamic_cast<BotController*>(p.get()); bot && bot->idTeam == team) return bot;
    return nullptr;
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  MapManager_11* manager = nullptr;
};

TEST_F(BallMapTest, TheTeamsAreSevenASideWithTheirOwnGoalBehindThem) {
  EXPECT_EQ(gm->playerList.size(), 14u);
  int perTeam[2] = {0, 0};
  for (const Ref<Player>& p : gm->playerList) ++perTeam[p->idTeam];
  EXPECT_EQ(perTeam[0], 7);
  EXPECT_EQ(perTeam[1], 7);
  for (int team : {0, 1}) {
    EXPECT_EQ(GoalOf(team).idTeam, team);
    const float goalZ = GoalOf(team).transform().position().z;
    for (const Ref<Player>& p : gm->playerList) {
      if (p->idTeam != team) continue;
      // The product is positive only when both z values have the same sign, so one check serves
      // both ends of the pitch: -4 with a goal at -10 gives 40, while +4 gives -40.
      EXPECT_GT(p->transform().position().z * goalZ, 0) << "on the half of its own goal";
    }
  }
}

class BallGoalTest : public BallMapTest, public ::testing::WithParamInterface<int> {};

TEST_P(BallGoalTest, ABallInATeamsGoalScoresOnceForTheOtherTeamAndOneNewBallComes) {
  const int defending = GetParam();
  manager->SpawnNewBall();
  manager->SpawnNewBall();
  ShootInto(defending);
  Frames(1);
  // The net holds the scored ball for a while; it is gone, and only one replaces it.
  Frames(30);
  EXPECT_EQ(Scores()[1 - defending], 1);
  EXPECT_EQ(Scores()[defending], 0);
  // Two balls spawned and one shot, less the scored one, plus its replacement: 2 + 1 - 1 + 1 = 3.
  // The two spare balls would show up a goal that cleared the whole pitch.
  EXPECT_EQ(manager->BallCount(), 3);
  for (int i = 0; i < manager->BallCount(); ++i)
    EXPECT_LT(std::abs(manager->BallAt(i)->transform().position().z), 5) << "the new ball is at the centre";
}

INSTANTIATE_TEST_SUITE_P(BothGoals, BallGoalTest, ::testing::Values(0, 1));

TEST_F(BallMapTest, TheKickOffBringsTwoBallsOnceAndALostBallComesBackUnscored) {
  EXPECT_EQ(manager->BallCount(), 0);
  gm->isGameStart = true;
  Frames(2);
  ASSERT_EQ(manager->BallCount(), MapManager_11::kStartBalls);
  // isGameStart is still true here, so a kick-off that repeated on later frames would raise the
  // count.
  Frames(10);
  EXPECT_EQ(manager->BallCount(), MapManager_11::kStartBalls);
  manager->BallAt(0)->transform().SetPosition(Vec3(30, -20, 0));
  Frames(2);
  EXPECT_EQ(manager->BallCount(), MapManager_11::kStartBalls);
  // The ball was put at y -20, so a count that is right only because the fallen ball is still in
  // it fails here.
  for (int i = 0; i < manager->BallCount(); ++i) EXPECT_GT(manager->BallAt(i)->transform().position().y, -1);
  EXPECT_EQ(Scores()[0] + Scores()[1], 0);
}

struct BallBehindCase {
  Vec3 ball, goal, expected;
};

TEST(BallStrategy, ThePointBehindTheBallLiesAwayFromTheGoal) {
  const BallBehindCase cases[] = {
      {{0, 0, 0}, {0, 0, 10}, {0, 0, -1}},
      {{2, 0, 5}, {2, 0, -10}, {2, 0, 6}},
      {{3, 0, 0}, {0, 0, 0}, {4, 0, 0}},
      {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}},  // on the goal itself: nowhere to go round
  };
  for (const BallBehindCase& c : cases) {
    // The step of 1 runs from the goal through the ball: with the ball at z 5 and the goal at z
    // -10, the point is at z 6.
    const Vec3 p = MovementMap_11::PointBehind(c.ball, c.goal, 1);
    EXPECT_NEAR(Distance(p, c.expected), 0, 1e-4f) << c.ball.x << "," << c.ball.z;
  }
}

TEST_F(BallMapTest, EachTeamsBotsAttackTheOtherTeamsGoal) {
  for (int team : {0, 1}) {
    BotController* bot = FirstBotOfTeam(team);
    ASSERT_NE(bot, nullptr);
    auto* strategy = bot->GetComponent<MovementMap_11>();
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(strategy->targetGoal, 1 - team);
  }
}

TEST_F(BallMapTest, APunchSparesATeamMateAndKnocksARivalOver) {
  BotController* puncher = FirstBotOfTeam(0);
  Player* mate = nullptr;
  Player* rival = FirstBotOfTeam(1);
  // The last match is kept, as any team-mate will do; the puncher is left out so that it cannot be
  // its own target.
  for (const Ref<Player>& p : gm->playerList)
    if (p.get() != puncher && p->idTeam == 0) mate = p.get();
  ASSERT_TRUE(puncher && mate && rival);
  puncher->hitBehavior->Blow(*mate);
  puncher->hitBehavior->Blow(*rival);
  EXPECT_FALSE(mate->isRagdoll);
  EXPECT_TRUE(rival->isRagdoll);
}

}  // namespace
}  // namespace wr
