// The flag map's pieces on the real MAP_17 scene, held before the round starts (nobody has
// read the help pages yet), so participants stand where a test puts them.
#include <gtest/gtest.h>

#include <array>

#include "bots/BotController.h"
#include "bots/MovementMap_17.h"
#include "data/TempDataDir.h"
#include "maps/GaneralBullet.h"
#include "maps/M17_FlagManager.h"
#include "maps/MapManager_17.h"
#include "match/GameManager.h"
#include "match/ShootingBehavior.h"
#include "match/TeamScoreUI.h"
#include "match/UIManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "services/PoolerManager.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Members of team 1 (pink) and team 0 (blue) are put by hand in and around the first of three
// capture zones, or near each other, and the outcome is read from the zone, the team scores or a
// bot's target. SetUp checks that the manager and its zones exist, since the tests index them
// freely. Some tests let frames run so the zone does its own counting; others write a state and
// call one step of a bot's strategy or a grenade's handler directly.
class FlagMapTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(17);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    manager = gm->GetComponent<MapManager_17>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->flagManager.size(), 3u);
    zone = manager->flagManager[0].get();
  }
  const std::array<int, 2>& Scores() const { return gm->uiManager->teamScoreUI->scores; }
  // The n-th participant (from 0) of `team`.
  Player* Member(int team, int n) const {
    // The count goes down only for members of the team, because the second half is skipped for
    // others. Member(1, 1) passes the first pink member, taking n from 1 to 0, and returns the
    // second; a team with too few members gives null.
    for (const Ref<Player>& p : gm->playerList)
      if (p->idTeam == team && n-- == 0) return p.get();
    return nullptr;
  }
  // The cast skips participants who are not bots, so this is the team's first bot and may differ
  // from Member(team, 0).
  BotController* BotOf(int team) const {
    for (const Ref<Player>& p : gm->playerList)
      if (auto* bot = dynamic_cast<BotController*>(p.get()); bot && bot->idTeam == team) return bot;
    return nullptr;
  }
  void Place(Player* p, Vec3 at) const {
    p->transform().SetPosition(at);
    // Without this, speed from before the move would carry the participant off the new spot.
    if (p->rb) p->rb->SetVelocity(vec3::zero);
  }
  // Sends `pink` members of team 1 and `blue` members of team 0 into the zone.
  void Fill(int pink, int blue) const {
    // Each team forms a row 0.8 apart, at x = -1.2, -0.4 and 0.4 for three, with pink and blue on
    // opposite sides of the middle. Nobody is taken out, so a second call with smaller numbers
    // would leave the extra members inside.
    const Vec3 middle = zone->transform().position();
    for (int i = 0; i < pink; ++i) Place(Member(1, i), middle + Vec3(-1.2f + 0.8f * i, 0.1f, 1));
    for (int i = 0; i < blue; ++i) Place(Member(0, i), middle + Vec3(-1.2f + 0.8f * i, 0.1f, -1));
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  MapManager_17* manager = nullptr;
  M17_FlagManager* zone = nullptr;
};

struct FlagCountCase {
  int pink, blue;
};

class FlagCountTest : public FlagMapTest, public ::testing::WithParamInterface<FlagCountCase> {};

TEST_P(FlagCountTest, TheZoneCountsEachTeamsMembersInsideAndForgetsThoseWhoLeave) {
  const FlagCountCase c = GetParam();
  Fill(c.pink, c.blue);
  Frames(3);
  EXPECT_EQ(zone->numberOfpink, c.pink);
  EXPECT_EQ(zone->numberOfblue, c.blue);
  // Members of a team share one spot here; all that matters is that it is outside the zone.
  for (int i = 0; i < c.pink; ++i) Place(Member(1, i), Vec3(0, 0.1f, 14));
  for (int i = 0; i < c.blue; ++i) Place(Member(0, i), Vec3(0, 0.1f, -14));
  Frames(3);
  EXPECT_EQ(zone->numberOfpink, 0);
  EXPECT_EQ(zone->numberOfblue, 0);
}

INSTANTIATE_TEST_SUITE_P(Mixes, FlagCountTest,
                         ::testing::Values(FlagCountCase{2, 1}, FlagCountCase{1, 3}, FlagCountCase{2, 2},
                                           FlagCountCase{0, 1}));

TEST_F(FlagMapTest, ALeadingTeamCapturesThenLosesTheZoneAndItsPointWhenOutnumbered) {
  Fill(2, 1);
  // FlagHeight below puts the top of the flag at a progress of 12, so 11.4 spares the test nearly
  // the whole climb. The owner is still decided by the zone during the frames that follow.
  zone->pointOfpink = 11.4f;  // a moment before the capture
  Frames(10);
  EXPECT_EQ(zone->ownedByTeamId, M17_FlagManager::kPink);
  EXPECT_TRUE(zone->isCapture);
  EXPECT_EQ(Scores()[1], 1);
  Fill(2, 2);  // a tie freezes the zone
  Frames(30);
  EXPECT_TRUE(zone->isCapture);
  const float held = zone->pointOfpink;
  // Now blue leads by three to two. One second is enough to take the zone and its point from pink
  // but not to hand them to blue, so the zone ends with no owner and both scores are 0.
  Fill(2, 3);
  Frames(60);
  EXPECT_LT(zone->pointOfpink, held);
  EXPECT_EQ(zone->ownedByTeamId, M17_FlagManager::kNoOwner);
  EXPECT_EQ(Scores()[1], 0);
  EXPECT_EQ(Scores()[0], 0);
}

// Map needs no scene, so this runs without the fixture. The rise is linear: from 1.49 to 3.42 is
// 1.93, and half the progress, 6 of 12, adds half of that, 0.965.
TEST(FlagHeight, TheFlagRisesFromItsFootToTheTopOverTheProgress) {
  EXPECT_FLOAT_EQ(M17_FlagManager::Map(0), 1.49f);
  EXPECT_FLOAT_EQ(M17_FlagManager::Map(12), 3.42f);
  EXPECT_FLOAT_EQ(M17_FlagManager::Map(6), 1.49f + 0.965f);
}

TEST_F(FlagMapTest, ABotWithAnEmptyBazookaRunsFromANearRivalToTheMirroredPoint) {
  BotController* bot = BotOf(0);
  Player* rival = Member(1, 0);
  ASSERT_TRUE(bot && rival);
  Place(bot, Vec3(4, 0.1f, -3));
  Place(rival, Vec3(6, 0.1f, -2));
  Frames(1);
  auto* strategy = bot->GetComponent<MovementMap_17>();
  ASSERT_NE(strategy, nullptr);
  // An unready weapon makes the bot flee, and a check time below zero makes the look for rivals
  // due at once, so a single call to Movement decides.
  bot->shootingBehavior->isShootReady = false;
  strategy->delayTimeCheck = -1;
  strategy->Movement();
  ASSERT_TRUE(strategy->isAnotherTeamAround);
  EXPECT_EQ(bot->target.get(), &rival->gameObject());
  const Vec3 goal = bot->ai->destination();
  // The goal is the rival's position (6, -2) mirrored through the map's centre, not the bot's own,
  // which would give (-4, 3). The tolerance leaves room for the navigation to adjust the point.
  EXPECT_NEAR(goal.x, -6, 0.3f);
  EXPECT_NEAR(goal.z, 2, 0.3f);
}

TEST_F(FlagMapTest, ABotChoosesTheNearestZoneItsTeamDoesNotHold) {
  BotController* bot = BotOf(0);
  Place(bot, Vec3(-10, 0.1f, -6));
  Frames(1);
  auto* strategy = bot->GetComponent<MovementMap_17>();
  strategy->FindTarget();
  EXPECT_EQ(strategy->currentFlag.get(), manager->flagManager[0].get());
  // Ownership is written directly, so the choice is tested without a capture. With the nearest
  // zone held the bot takes the next one, and with all three held both its flag and its target
  // must be cleared.
  manager->flagManager[0]->ownedByTeamId = 0;
  strategy->FindTarget();
  EXPECT_EQ(strategy->currentFlag.get(), manager->flagManager[1].get());
  for (const Ref<M17_FlagManager>& z : manager->flagManager) z->ownedByTeamId = 0;
  strategy->FindTarget();
  EXPECT_EQ(strategy->currentFlag.get(), nullptr);
  EXPECT_EQ(bot->target.get(), nullptr);
}

TEST_F(FlagMapTest, AGrenadeSparesTheThrowersTeamAndKnocksRivalsOver) {
  Player* thrower = Member(0, 0);
  Player* mate = Member(0, 1);
  Player* rival = Member(1, 0);
  // The shell appears at x = 5.3, midway between the two, so both are 0.3 away along x and only
  // their team can explain the different outcome.
  Place(mate, Vec3(5, 0.1f, 5));
  Place(rival, Vec3(5.6f, 0.1f, 5));
  test::TempDataDir data;
  Instantiate("StageManager");  // the persistent front end holds the grenade pool
  Frames(2);
  ASSERT_NE(PoolerManager::Instance, nullptr);
  GameObject* shell = PoolerManager::Instance->SpawnFormPool("GrenadeBullet", Vec3(5.3f, 0.5f, 5));
  ASSERT_NE(shell, nullptr);
  auto* grenade = shell->GetComponent<GaneralBullet>();
  // The grenade learns here whose team to spare, so this must come before the collision.
  grenade->Init(*thrower);
  // A bare object that is no participant: the rival falls to the blast around the shell, not to a
  // direct hit.
  GameObject* floor = GameObject::Create("Touched");
  grenade->OnCollisionEnter(Collision{.gameObject = floor});
  EXPECT_FALSE(mate->isRagdoll);
  EXPECT_TRUE(rival->isRagdoll);
}

}  // namespace
}  // namespace wr
