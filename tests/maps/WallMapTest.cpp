// The wall map on the real MAP_15 scene, held before the round opens by itself (nobody has
// read the help pages), so participants stand where a test puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "maps/BoxMovement.h"
#include "maps/MapManager_15.h"
#include "maps/PushBackEvent.h"
#include "maps/PushBackPlatformer.h"
#include "maps/WallMomentManager.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "match/Player.h"
#include "match/PlayerLeft.h"
#include "match/RoundResult.h"
#include "match/support/FakeMatchServices.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Each test starts from the loaded scene with two frames already run, before any round. gm and
// walls point into that scene, and SetUp stops with a failure if either is missing. The test then
// starts the round itself with StartRound.
class WallMapTest : public test::EngineTest {
 protected:
  // Measured along z on either side of a wall's centre: a point closer than 3 counts as in its
  // lane, a point at exactly 3 does not.
  static constexpr float kLaneHalfWidth = 3;

  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(15);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    walls = gm->GetComponent<MapManager_15>()->wallMomentManager.get();
    ASSERT_NE(walls, nullptr);
    // Only the first result is kept, so a later report in the same test cannot replace the verdict
    // being checked.
    RoundResult::SetListener([this](const RoundResult& r) {
      if (!result) result = r;
    });
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to be unregistered before the fixture goes
    // away.
    RoundResult::SetListener(nullptr);
    EngineTest::TearDown();
  }
  // Sixty frames make a second, and the cast drops a part frame: 0.5 gives 30 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
  Player* Participant(std::size_t i) { return gm->playerList.at(i).get(); }
  Player* Human() { return gm->player.get(); }
  // Everyone but `keep` is hidden: still in the round, but out of the walls' way.
  void HideAllBut(std::initializer_list<Player*> keep) {
    for (const Ref<Player>& p : gm->playerList)
      if (std::find(keep.begin(), keep.end(), p.get()) == keep.end()) p->gameObject().SetActive(false);
  }
  std::string PlayersLeftText() { return gm->playerLeft()->playerleftText->text; }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  WallMomentManager* walls = nullptr;
  std::optional<RoundResult> result;
};

// Runs until two passes are over or 3600 frames (one minute) have gone by, and checks every frame
// rather than only the launches. With an empty keep list all participants are hidden, so no fall
// can end the round early.
TEST_F(WallMapTest, SafePointsStayClearOfEveryMovingWallPassAfterPass) {
  ASSERT_EQ(walls->boxList.size(), 3u);
  HideAllBut({});
  gm->StartRound();
  // Only active walls count, and only the distance in z matters, so a point stays unsafe along the
  // whole length of the lane while its wall is active.
  auto clear = [&](GameObject* point) {
    for (const Ref<BoxMovement>& wall : walls->boxList)
      if (wall->isActive &&
          std::abs(point->transform().position().z - wall->transform().position().z) < kLaneHalfWidth)
        return false;
    return true;
  };
  int launches = 0;
  bool wasActive[3] = {};
  for (int frame = 0; frame < 60 * 60 && walls->round_ < 2; ++frame) {
    Frames(1);
    for (std::size_t i = 0; i < 3; ++i) {
      // Counts the change from idle to active, so a wall that stays active for many frames is one
      // launch.
      if (walls->boxList[i]->isActive && !wasActive[i]) ++launches;
      wasActive[i] = walls->boxList[i]->isActive;
    }
    // Without this an empty list would let the loops below pass without checking a single point.
    ASSERT_FALSE(walls->listNoteSafe.empty());
    for (const Ref<ListNoteManager>& group : walls->listNoteSafe)
      for (const Ref<GameObject>& point : group->noteTransform)
        ASSERT_TRUE(clear(point.get())) << "a safe point in a moving wall's lane at frame " << frame;
    // The random draw must obey the same rule as the list, since a draw from a stale list could
    // still land in a lane.
    GameObject* drawn = walls->RandomNote();
    ASSERT_NE(drawn, nullptr);
    ASSERT_TRUE(clear(drawn));
  }
  EXPECT_GE(walls->round_, 2) << "two passes, the second faster";
  EXPECT_GE(launches, 7);
}

TEST_F(WallMapTest, AWallShovesWhoeverStandsInItsLaneOffTheFarEdge) {
  Player* victim = Participant(0);
  const float lane0 = walls->boxList[0]->transform().position().z;
  // The victim takes the z of the first wall, which puts him in the middle of its lane whatever
  // the scene's layout is.
  victim->transform().SetPosition({-2, 0.1f, lane0});
  HideAllBut({victim, Human()});
  // The player waits on a ledge of his own, out of every wall's way.
  GameObject* ledge = GameObject::Create("Ledge");
  // The box is 1 high and centred at -0.5, so its top lies at height 0 and the player, put at 0.1,
  // settles onto it.
  ledge->transform().SetPosition({40, -0.5f, 0});
  ledge->AddComponent<BoxCollider>(Vec3(4, 1, 4));
  Human()->transform().SetPosition({40, 0.1f, 0});
  gm->StartRound();
  Seconds(5);
  EXPECT_FALSE(victim->isRagdoll) << "the wall is still on its way";
  Seconds(20);
  EXPECT_TRUE(victim->playerInfo.isEliminated);
  EXPECT_FALSE(victim->gameObject().activeSelf());
  // The number before the slash is how many are left: fifteen less the victim. The hidden
  // participants still count, otherwise the round would have ended here.
  EXPECT_EQ(PlayersLeftText(), "14/1");
  EXPECT_TRUE(gm->isGameStart) << "fourteen are left in the round";
}

struct SameStepFallCase {
  const char* name;
  int botsDropped;  // from the front of the list, in one physics step
  bool humanDrops;
  bool roundOver, eliminated;
  const char* left;
};

class SeveralFallsTest : public WallMapTest, public ::testing::WithParamInterface<SameStepFallCase> {};

// All the chosen participants are moved below the arena between two frames, so their falls arrive
// together. If the check ran on a count that missed some of them, the round could stay open or
// name a winner who had fallen.
TEST_P(SeveralFallsTest, TheLastStandingCheckCountsEveryFallOfTheStep) {
  const SameStepFallCase& c = GetParam();
  gm->StartRound();
  Seconds(0.5f);
  std::vector<Player*> dropped;
  for (int i = 0; i < c.botsDropped; ++i) dropped.push_back(Participant(static_cast<std::size_t>(i)));
  if (c.humanDrops) dropped.push_back(Human());
  for (Player* p : dropped) p->transform().SetPosition({0, -10, 0});
  Frames(2);
  EXPECT_EQ(gm->isEndGame, c.roundOver);
  // The case in which the player falls has no expected text, so the counter is compared only when
  // he stays up.
  if (!c.humanDrops) {
    EXPECT_EQ(PlayersLeftText(), c.left);
  }
  Seconds(12);  // banner and result stage
  // A round that goes on must not have reported anything, even after the time a banner and result
  // would take.
  if (!c.roundOver) {
    EXPECT_FALSE(result);
    return;
  }
  ASSERT_TRUE(result);
  EXPECT_EQ(result->eliminated, c.eliminated);
  EXPECT_EQ(result->playerWin, !c.eliminated);
  // The winner is a participant who did not fall.
  for (Player* p : dropped) EXPECT_NE(p->playerInfo.botName, result->winnerName);
}

// Fifteen take part. Thirteen falls leave two and the round goes on; fourteen bots down leave the
// player as winner; the player and thirteen bots down leave one bot, so the player is eliminated.
INSTANTIATE_TEST_SUITE_P(
    Drops, SeveralFallsTest,
    ::testing::Values(SameStepFallCase{"ThirteenLeaveTwo", 13, false, false, false, "2/1"},
                      SameStepFallCase{"FourteenLeaveThePlayer", 14, false, true, false, "1/1"},
                      SameStepFallCase{"ThePlayerFallsWithThirteen", 13, true, true, true, ""}),
    [](const ::testing::TestParamInfo<SameStepFallCase>& info) { return std::string(info.param.name); });

// The last two falling in one step: the round still names one of them, and the verdict
// agrees with the name.
TEST_F(WallMapTest, WhenTheLastTwoFallTogetherOneIsStillTheWinner) {
  gm->StartRound();
  Seconds(0.5f);
  // Thirteen bots go first, leaving exactly bot 13 and the player, and the counter must read 2/1
  // before the last two are dropped.
  for (std::size_t i = 0; i < 13; ++i) Participant(i)->transform().SetPosition({0, -10, 0});
  Frames(2);
  ASSERT_EQ(PlayersLeftText(), "2/1");
  Player* last = Participant(13);
  last->transform().SetPosition({0, -10, 0});
  Human()->transform().SetPosition({0.5f, -10, 0});
  Seconds(12);
  ASSERT_TRUE(result);
  ASSERT_FALSE(result->winnerName.empty());
  EXPECT_TRUE(result->winnerName == last->playerInfo.botName ||
              result->winnerName == Human()->playerInfo.botName);
  // Either of the two may be named, so the test asks only that the win and elimination flags match
  // whichever name was reported.
  EXPECT_EQ(result->playerWin, result->winnerName == Human()->playerInfo.botName);
  EXPECT_EQ(result->eliminated, !result->playerWin);
}

}  // namespace
}  // namespace wr

namespace wr {
namespace {

class PusherTest : public WallMapTest {
 protected:
  void SetUp() override {
    WallMapTest::SetUp();
    bank = GameObject::Find("/MAP/Pushers")->GetComponent<PushBackPlatformer>();
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(bank->animators.size(), 6u);
    // The scene has already run frames by now, so the countdown and the place in the shared number
    // sequence are put back to a known start. Without this the expected order and times would
    // shift.
    bank->timeToActive = PushBackPlatformer::kPeriod;
    bank->random1NumCount = 0;
  }
  PushBackEvent& Pusher(int i) {
    return *bank->animators[static_cast<std::size_t>(i)]->GetComponent<PushBackEvent>();
  }
  Vec3 Strike(int i) { return Pusher(i).center->transform().position(); }
  PushBackPlatformer* bank = nullptr;
};

TEST_F(PusherTest, OnePusherPunchesEveryHalfSecondInTheSharedOrderAndItsGloveLandsHalfASecondLater) {
  Player* target = Participant(0);
  // Multiplying by (1, 0, 1) drops the height of the striking point, which leaves the target
  // standing at 0.1 directly below it.
  target->transform().SetPosition(Strike(5) * Vec3(1, 0, 1) + Vec3(0, 0.1f, 0));
  std::vector<int> fired, firedAt;
  int thrownAt = -1;
  for (int frame = 1; frame <= 200; ++frame) {
    const int before = bank->oldValue;
    Frames(1);
    // A punch is seen as a change of oldValue, so two equal draws in a row would look like one.
    // The expected order has no such pair.
    if (bank->oldValue != before) {
      fired.push_back(bank->oldValue);
      firedAt.push_back(frame);
    }
    if (thrownAt < 0 && target->isRagdoll) thrownAt = frame;
  }
  const std::vector<int> order{5, 4, 2, 1, 4, 5};
  // Punches come about 30 frames apart, so 200 frames leave room for the six compared here, and
  // the size check keeps the range below from running past the end.
  ASSERT_GE(fired.size(), order.size());
  EXPECT_EQ(std::vector<int>(fired.begin(), fired.begin() + 6), order)
      << "the first draw reads the second value";
  for (std::size_t i = 1; i < firedAt.size(); ++i) EXPECT_NEAR(firedAt[i] - firedAt[i - 1], 30, 1.5f);
  ASSERT_GT(thrownAt, 0) << "pusher 5's glove never landed";
  EXPECT_NEAR(thrownAt - firedAt[0], 30, 3) << "the glove draws back, then strikes";
}

struct PunchCase {
  float distance;  // from the glove's striking point to the participant's axis
  bool thrown;
};

class PunchReachTest : public PusherTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchReachTest, TheGloveThrowsEveryoneWithinReachBackwardsAtFivehundred) {
  const PunchCase c = GetParam();
  bank->timeToActive = 1000;  // the bank keeps still; the push moment is called directly
  Player* p = Participant(0);
  const Vec3 strike = Strike(0);
  p->transform().SetPosition(Vec3(strike.x + c.distance, 0.1f, strike.z));
  Frames(3);
  // Clears whatever speed settling left behind, so the velocity read afterwards comes from the
  // punch alone.
  p->rb->SetVelocity({0, 0, 0});
  Pusher(0).OnPushBack();
  EXPECT_EQ(p->isRagdoll, c.thrown);
  // 500 for one 0.02 s step on a body of mass 1: 10 units per second along -Z.
  Frames(1);
  if (c.thrown) {
    EXPECT_NEAR(p->rb->velocity().z, -10, 1.5f);
  } else {
    EXPECT_NEAR(p->rb->velocity().z, 0, 0.2f);
  }
}

// The limit lies between 1.2 and 1.6 from the participant's axis; the last case also proves that
// someone out of reach is neither ragdolled nor moved.
INSTANTIATE_TEST_SUITE_P(Reach, PunchReachTest,
                         ::testing::Values(PunchCase{0.3f, true}, PunchCase{1.2f, true},
                                           PunchCase{1.6f, false}));

}  // namespace
}  // namespace wr

namespace wr {
namespace {

TEST_F(WallMapTest, BotsAlonePlayItToTheLastOneStanding) {
  // The player waits it out on a ledge of his own, out of everyone's reach.
  GameObject* ledge = GameObject::Create("Ledge");
  ledge->transform().SetPosition({40, -0.5f, 0});
  ledge->AddComponent<BoxCollider>(Vec3(4, 1, 4));
  Human()->transform().SetPosition({40, 0.1f, 0});
  gm->StartRound();
  // The cap of 12000 frames, 200 seconds, only keeps a stuck round from running forever. The limit
  // that counts is the 180 seconds checked below.
  for (int f = 0; f < 200 * 60 && !result; ++f) Frames(1);
  ASSERT_TRUE(result) << "the walls never cleared the arena";
  EXPECT_LT(result->seconds, 180.0);
  // The player never leaves his ledge, so once the bots are gone he is the one left and the
  // verdict must be a win.
  EXPECT_FALSE(result->eliminated);
  EXPECT_TRUE(result->playerWin);
  EXPECT_EQ(gm->GetQuantilyPlayerAvailable(), 1);
}

}  // namespace
}  // namespace wr
