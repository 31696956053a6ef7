// The egg map's pieces on the real MAP_06 scene: picking up, laying, stealing and dropping
// eggs. The round is opened by hand and nobody steers on their own; a test moves people.
#include <gtest/gtest.h>

#include "maps/EggManager.h"
#include "maps/HoldEggList.h"
#include "maps/HoldEggManager.h"
#include "match/CountDownManager.h"
#include "match/GameManager.h"
#include "match/LineScoreContent.h"
#include "match/Player.h"
#include "match/ScoreShowManager.h"
#include "match/TargetManager.h"
#include "match/UIManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Tests teleport frozen participants onto eggs and nests and play a few frames, so the scene's own
// contacts do the picking up, laying and stealing. SetUp must end the countdown before it freezes
// everybody and looks up the nests. What happened is then read from three places that have to
// agree: the carrying state of the participant, the count in the nest and the line on the score
// board.
class EggMapTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(6);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    gm->uiManager->countDownManager->CooldownComplete();
    for (const Ref<Player>& p : gm->playerList) p->isStopMove = true;
    // The manager holds the list under a more general type; the cast gives null if the scene set
    // up another kind, which the next line catches.
    nests = dynamic_cast<HoldEggList*>(gm->holdEggList);
    ASSERT_NE(nests, nullptr);
  }
  // Looks up by idInRound, the number nests go by, not by position in playerList. It returns a
  // reference, so a missing slot has to throw.
  Player& Participant(int slot) const {
    for (const Ref<Player>& p : gm->playerList)
      if (p->idInRound == slot) return *p;
    throw std::runtime_error("no participant in that slot");
  }
  HoldEggManager& NestOf(const Player& p) const { return *nests->NestOf(p.idInRound); }
  // Nearest to the origin, and asked anew at each call, since an egg picked up earlier is no
  // longer free. At least one free egg must be left, as the result is dereferenced.
  GameObject& AFreeEgg() const { return *gm->target.targetManager->GetNearestTarget(vec3::zero); }
  // Keeps x and z but replaces the height, so a target at (3, 2, 5) puts the participant at (3,
  // 0.05, 5), just above the ground.
  void MoveTo(Player& p, Vec3 at) { p.transform().SetPosition(at * Vec3(1, 0, 1) + Vec3(0, 0.05f, 0)); }
  void PickUpAFreeEgg(Player& p) {
    MoveTo(p, AFreeEgg().transform().position());
    Frames(3);
  }
  // Picks up a free egg and lays it in `nest`.
  void Lay(Player& p, HoldEggManager& nest) {
    PickUpAFreeEgg(p);
    // A failed assertion returns from this helper only, and the calling test carries on.
    ASSERT_TRUE(p.isGrab);
    MoveTo(p, nest.transform().position());
    Frames(3);
  }
  // Off to the side, out of every nest.
  void StepAway(Player& p) {
    MoveTo(p, {0, 0, 2});
    Frames(3);
  }
  // Board lines are keyed by idDatabase, unlike the nests, which go by idInRound.
  int LineOf(const Player& p) const {
    return gm->uiManager->scoreShowManager->GetLine(p.playerInfo.idDatabase)->currentScore;
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  HoldEggList* nests = nullptr;
};

TEST_F(EggMapTest, EverySlotOwnsItsNestAndOnlyThePlayersIsMarked) {
  ASSERT_EQ(gm->playerList.size(), 15u);
  for (const Ref<Player>& p : gm->playerList) {
    HoldEggManager& nest = NestOf(*p);
    EXPECT_EQ(nest.player.get(), p.get());
    EXPECT_EQ(nest.ownMarker->activeSelf(), p->isMainPlayer);
  }
}

TEST_F(EggMapTest, AnEggLaidInTheOwnNestScoresForItsOwner) {
  Player& bot = Participant(3);
  PickUpAFreeEgg(bot);
  ASSERT_TRUE(bot.isGrab);
  EXPECT_TRUE(bot.grabEnemyObject[Player::kGrabEgg]->activeSelf());
  MoveTo(bot, NestOf(bot).transform().position());
  Frames(3);
  EXPECT_FALSE(bot.isGrab);
  EXPECT_FALSE(bot.grabEnemyObject[Player::kGrabEgg]->activeSelf());
  EXPECT_EQ(NestOf(bot).EggCount(), 1);
  // A laid egg carries the slot of the nest's owner.
  EXPECT_EQ(NestOf(bot).EggAt(0)->playerIdHoldRound, bot.idInRound);
  EXPECT_EQ(LineOf(bot), 1);
}

TEST_F(EggMapTest, TheOwnerWalksOverItsOwnEggsWithoutTakingThem) {
  Player& bot = Participant(3);
  Lay(bot, NestOf(bot));
  Frames(60);  // the egg drops into the nest, round the owner's feet
  MoveTo(bot, NestOf(bot).EggAt(0)->transform().position());
  Frames(5);
  EXPECT_FALSE(bot.isGrab);
  EXPECT_EQ(NestOf(bot).EggCount(), 1);
}

TEST_F(EggMapTest, AnEggStolenFromANestLeavesItsOwnersCountRight) {
  Player& owner = Participant(2);
  Player& thief = Participant(7);
  Lay(owner, NestOf(owner));
  StepAway(owner);
  Lay(owner, NestOf(owner));
  StepAway(owner);
  // Gives the eggs time to settle, so that the position read for the thief is where the egg really
  // lies.
  Frames(60);
  ASSERT_EQ(LineOf(owner), 2);
  MoveTo(thief, NestOf(owner).EggAt(0)->transform().position());
  Frames(3);
  ASSERT_TRUE(thief.isGrab);
  EXPECT_EQ(NestOf(owner).EggCount(), 1);
  StepAway(thief);
  // The owner's line drops from 2 to 1 through the theft alone, while the thief still carries the
  // egg. The thief scores only after laying it in its own nest, and that must not cost the owner a
  // second point.
  EXPECT_EQ(LineOf(owner), 1);
  MoveTo(thief, NestOf(thief).transform().position());
  Frames(3);
  EXPECT_EQ(LineOf(thief), 1);
  EXPECT_EQ(LineOf(owner), 1);
}

TEST_F(EggMapTest, AFallDropsTheCarriedEgg) {
  Player& bot = Participant(4);
  PickUpAFreeEgg(bot);
  ASSERT_TRUE(bot.isGrab);
  // Set directly, because MoveTo would lift the bot back to 0.05.
  bot.transform().SetPosition({0, -10, 40});  // into the fall plane, off the meadow
  Frames(5);
  EXPECT_FALSE(bot.isGrab);
  EXPECT_FALSE(bot.grabEnemyObject[Player::kGrabEgg]->activeSelf());
}

}  // namespace
}  // namespace wr
