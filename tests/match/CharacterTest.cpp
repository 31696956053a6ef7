/*
 * Checks how a participant's body reacts to pushes, falls and the finish line. Most tests build a
 * participant through Body, then call the push or trigger handler directly instead of waiting for
 * a real contact. The results are read from the body's velocity, the ragdoll flag and the round
 * state in gm. Gravity is off, so speed comes from the push under test.
 */
#include <gtest/gtest.h>

#include "match/CheckCollision.h"
#include "match/OnHitFinish.h"
#include "match/PlanceManager.h"
#include "match/SavePosition.h"
#include "match/support/MatchFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace {

class CharacterTest : public test::MatchTest {
 protected:
  // A participant with a body and capsule, standing on nothing (gravity off).
  Player* Body(int row, bool human, Vec3 at) {
    engine->BeginBatch();  // the whole body exists before the character looks for its parts
    Player* p = AddParticipant(row, human);
    auto* rb = p->gameObject().AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    p->gameObject().AddComponent<CapsuleCollider>(0.4f, 1.6f);
    p->gameObject().AddComponent<SavePosition>();
    p->gameObject().AddComponent<CheckCollision>();
    p->transform().SetPosition(at);
    engine->EndBatch();
    // One frame lets the new components start, so the references the tests use, such as
    // checkCollision and rb, are in place.
    Frames(1);
    return p;
  }
  Collider& ColliderOf(Player* p) { return *p->GetComponent<Collider>(); }
};

// With the source directly overhead the horizontal offset is zero and gives no direction. The push
// must then add no sideways speed, and a division by that zero length would fail the check.
TEST_F(CharacterTest, APushFromStraightAboveMovesNothingButStillRagdolls) {
  Player* p = Body(0, false, {0, 0, 0});
  p->checkCollision->BecomeRagdoll({0, 5, 0}, 300, false);
  engine->StepFrames(2);
  EXPECT_TRUE(p->isRagdoll);
  EXPECT_NEAR(glm::length(Horizontal(p->rb->velocity())), 0, 1e-4f);
}

TEST_F(CharacterTest, APushIsHorizontalAwayFromTheSource) {
  Player* p = Body(0, false, {3, 0, 4});
  p->Pushback({0, 9, 0}, 300, false);
  engine->StepFrames(2);
  Vec3 v = p->rb->velocity();
  // The offset from the source is (3, 4) once height is ignored, so the speed must keep the ratio
  // 3 / 4 = 0.75.
  EXPECT_NEAR(v.x / v.z, 0.75f, 1e-3f);
  EXPECT_NEAR(glm::length(Horizontal(v)), 300 * 0.02f, 0.1f);  // one step of force on mass 1
}

TEST_F(CharacterTest, RagdollRecoversOnlyAfterTwoGroundedSeconds) {
  Player* p = Body(0, false, {0, 0, 0});
  p->isGround = false;
  p->checkCollision->BecomeRagdoll({0, 0, 0}, 0, false);
  Frames(60 * 4);
  EXPECT_TRUE(p->isRagdoll);  // in the air the timer does not run
  EXPECT_FLOAT_EQ(p->checkCollision->timeToDeRagdoll, CheckCollision::kRecoverySeconds);
  p->isGround = true;
  // 60 grounded frames are one second, too short to recover; 70 more make about 2.17 seconds, just
  // past the limit. The timer is then full again for the next ragdoll.
  Frames(60);
  EXPECT_TRUE(p->isRagdoll);
  Frames(70);
  EXPECT_FALSE(p->isRagdoll);
  EXPECT_FLOAT_EQ(p->checkCollision->timeToDeRagdoll, CheckCollision::kRecoverySeconds);
}

struct FallCase {
  MapID map;
  bool human;
  bool roundEnds;
  bool eliminated;
};

class FallRuleTest : public CharacterTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallRuleTest, FallingOffFollowsTheMapsMode) {
  const FallCase& c = GetParam();
  auto* plane = GameObject::Create("Plane")->AddComponent<PlanceManager>();
  gm->planceManager = plane;
  gm->mapID = c.map;
  // Called after mapID is set, because the rules for a fall follow from the map.
  gm->SetMechanismGamePlay();
  // A second participant, so that a bot's fall leaves exactly one standing.
  AddParticipant(1);
  Player* faller = Body(0, c.human, {0, -20, 0});
  faller->savePosition->savePos = {5, 1, 5};
  gm->isGameStart = true;
  plane->OnTriggerEnter(ColliderOf(faller));
  EXPECT_EQ(gm->isEndGame, c.roundEnds);
  EXPECT_EQ(faller->playerInfo.isEliminated, c.eliminated);
  if (c.map == MapID::MAP_12) {
    // The faller returns to his saved position (5, 1, 5) raised by 3, instead of being put out.
    EXPECT_EQ(faller->transform().position(), Vec3(5, 4, 5));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FallRuleTest,
                         ::testing::Values(FallCase{MapID::MAP_12, true, false, false},
                                           FallCase{MapID::MAP_12, false, false, false},
                                           // the player is out: the round ends for him
                                           FallCase{MapID::MAP_09, true, true, false},
                                           // one bot of two falls: one left standing wins
                                           FallCase{MapID::MAP_09, false, true, true}));

TEST_F(CharacterTest, TheFirstFinisherEndsTheRaceAndLaterOnesOnlyRecord) {
  auto* finish = GameObject::Create("Finish")->AddComponent<OnHitFinish>();
  Player* bot = Body(4, false, {0, 0, 0});
  Player* human = Body(249, true, {2, 0, 0});
  gm->isGameStart = true;
  finish->OnTriggerEnter(ColliderOf(bot));
  EXPECT_TRUE(gm->isEndGame);
  EXPECT_FALSE(finish->isPlayer);
  EXPECT_EQ(finish->idDatabase, 4);
  // The round is already over here, yet the finish still takes the new arrival's data: isPlayer
  // turns from false to true.
  finish->OnTriggerEnter(ColliderOf(human));
  EXPECT_TRUE(finish->isPlayer);
  EXPECT_EQ(finish->namePlayer, "You");
}

}  // namespace
}  // namespace wr
