/*
 * Runs bots in a small hand-built round and checks what they decide, read from the agent's
 * destination and stopped state and from the bot's own flags. SetUp leaves a running match with
 * all map behaviours off. A test then switches on the behaviours it needs, forces timers or flags
 * so that a decision is due, and lets frames pass. Name tags and the search for the nearest rival
 * are checked by direct calls, without frames.
 */
#include <gtest/gtest.h>

#include "bots/BotController.h"
#include "match/GameManager.h"
#include "match/HitBehavior.h"
#include "match/NameManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// A bot and two rivals on a bare floor; MAP_19 has no strategy, so whatever the agent is
// sent to comes from the shared behaviours alone.
class BotControllerTest : public test::EngineTest {
 protected:
  // The order matters: one frame lets the match manager create its own player, which is then
  // removed and the list emptied before the three participants are added. Clearing the mechanism
  // last keeps any behaviour set up for the map from leaking into a test.
  void SetUp() override {
    EngineTest::SetUp();
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->mapID = MapID::MAP_19;
    Frames(1);
    // The match manager made the local player; these tests place every participant themselves.
    if (gm->player) GameObject::Destroy(&gm->player->gameObject());
    gm->playerList.clear();
    gm->mapMechanism = {};
    gm->isGameStart = true;
    bot = Spawn<BotController>("Bot", {0, 0, 0}, 1);
    near = Spawn<BotController>("Near", {3, 0, 0}, 2);
    far = Spawn<BotController>("Far", {0, 0, 6}, 3);
    // Far serves as the local player, the one to follow, while Near is the closest rival to hunt.
    // The two behaviours therefore lead to different places, and the destination tells which one
    // won.
    gm->player = far;
    bot->Init(0);
    Frames(1);
  }

  // Gives the object its body, agent and hit behaviour before adding T, so they are already
  // present when the participant joins it, then enters the participant in the match's list.
  template <class T>
  T* Spawn(const char* name, Vec3 at, int row) {
    GameObject* g = GameObject::Create(name);
    g->SetTag("Bot");
    g->transform().SetPosition(at);
    g->AddComponent<Rigidbody>();
    g->AddComponent<NavAgent>();
    g->AddComponent<HitBehavior>();
    T* p = g->AddComponent<T>();
    p->playerInfo.idDatabase = row;
    gm->playerList.emplace_back(p);
    return p;
  }

  Vec3 Destination() const { return bot->ai->destination(); }
  bool Stopped() const { return bot->ai->isStopped(); }

  // As a member it is constructed before SetUp runs, so it exists before the match manager is
  // created.
  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  BotController* bot = nullptr;
  BotController* near = nullptr;
  BotController* far = nullptr;
};

TEST_F(BotControllerTest, StandsStillWhileTheRoundIsNotRunningOrWhileResting) {
  // Gives the bot something to dodge, so it has a reason to move in every row and standing still
  // is a real result.
  bot->obstaklesNear = &near->gameObject();
  struct Row {
    bool gameStart, rest, ragdoll, stopMove;
  };
  // Each row holds the bot for a single reason: the first has no running round, the others have
  // one with a single flag set.
  for (Row r : {Row{false, false, false, false}, Row{true, true, false, false}, Row{true, false, true, false},
                Row{true, false, false, true}}) {
    gm->isGameStart = r.gameStart;
    bot->isRest = r.rest;
    bot->isRagdoll = r.ragdoll;
    bot->isStopMove = r.stopMove;
    // Clears the stop left by the previous row; without this a later row could pass on the earlier
    // one's result.
    bot->ai->Resume();
    Frames(1);
    EXPECT_TRUE(Stopped());
  }
}

// Dodging, following and hunting are all due at once, so only their priority decides where the bot
// goes.
TEST_F(BotControllerTest, DodgingComesBeforeFollowingAndHunting) {
  gm->mapMechanism.isActiveFollowPlayerBehavior = true;
  gm->mapMechanism.isActiveHitBehavior = true;
  bot->isFollowPlayer = true;
  bot->timeToFollow = 100;
  bot->timeBetweenFollowPlayer = -1;
  bot->isHitting = true;
  bot->obstaklesNear = &near->gameObject();  // the zone is 3 to the east
  Frames(1);
  // 5 units to the side, square to the line from the zone.
  EXPECT_NEAR(Destination().x, 0, 1e-4);
  // Either side will do: (0, 0, 5) and (0, 0, -5) both pass.
  EXPECT_NEAR(std::abs(Destination().z), 5, 1e-4);
  EXPECT_FALSE(Stopped());
}

// The same setup as the dodging test but with no zone nearby. The empty target shows that the hunt
// did not even choose a rival.
TEST_F(BotControllerTest, FollowingComesBeforeHunting) {
  gm->mapMechanism.isActiveFollowPlayerBehavior = true;
  gm->mapMechanism.isActiveHitBehavior = true;
  bot->isFollowPlayer = true;
  bot->timeToFollow = 100;
  bot->timeBetweenFollowPlayer = -1;
  bot->isHitting = true;
  Frames(1);
  EXPECT_EQ(Destination(), far->transform().position());
  EXPECT_FALSE(bot->targetToHit);
}

TEST_F(BotControllerTest, FollowingStartsOnlyOnMapsThatAllowIt) {
  bot->rateFollowPlayer = 10;  // a sure draw
  // The forbidden pass comes first, so the bot is still not following when the allowed pass begins
  // and has to start by itself.
  for (bool allowed : {false, true}) {
    gm->mapMechanism.isActiveFollowPlayerBehavior = allowed;
    // Makes the next draw due at once in both passes.
    bot->timeBetweenFollowPlayer = -1;
    Frames(2);
    EXPECT_EQ(bot->isFollowPlayer, allowed);
    if (allowed) {
      EXPECT_EQ(Destination(), far->transform().position());
    }
  }
}

TEST_F(BotControllerTest, FollowingStopsBeyondThirtyUnits) {
  gm->mapMechanism.isActiveFollowPlayerBehavior = true;
  // One unit past the limit. The follow time of 100 set below is far from used up, so distance is
  // what ends the following.
  far->transform().SetPosition({0, 0, 31});
  bot->isFollowPlayer = true;
  bot->timeToFollow = 100;
  bot->timeBetweenFollowPlayer = -1;
  Frames(1);
  EXPECT_FALSE(bot->isFollowPlayer);
}

TEST_F(BotControllerTest, HuntTakesTheNearestRivalOrTheAttacker) {
  gm->mapMechanism.isActiveHitBehavior = true;
  bot->isHitting = true;
  Frames(1);
  EXPECT_EQ(bot->targetToHit.get(), &near->gameObject());

  // Ends the first hunt so that a new target is chosen. The remembered rival then wins from 6
  // units away although Near stands at 3.
  bot->CompleteHit();
  bot->hitBehavior->rememberTarget = far;
  bot->isHitting = true;
  Frames(2);
  EXPECT_EQ(bot->targetToHit.get(), &far->gameObject());
  EXPECT_EQ(Destination(), far->transform().position());
}

TEST_F(BotControllerTest, HuntGivesUpBeyondTenUnits) {
  gm->mapMechanism.isActiveHitBehavior = true;
  bot->isHitting = true;
  Frames(1);
  // Proves the hunt had a target; otherwise the empty target checked below would say nothing about
  // giving up.
  ASSERT_EQ(bot->targetToHit.get(), &near->gameObject());
  near->transform().SetPosition({11, 0, 0});
  Frames(1);
  EXPECT_FALSE(bot->isHitting);
  EXPECT_FALSE(bot->targetToHit);
  EXPECT_FALSE(bot->isHitted);
}

// With both rivals inactive the hunt stays on without a target, so one frame after Near returns it
// is chosen without the hunt being started again.
TEST_F(BotControllerTest, AHuntWithNobodyToChaseKeepsLookingUntilSomeoneIsBack) {
  gm->mapMechanism.isActiveHitBehavior = true;
  near->gameObject().SetActive(false);
  far->gameObject().SetActive(false);
  bot->isHitting = true;
  Frames(3);
  EXPECT_TRUE(bot->isHitting) << "still hunting";
  EXPECT_FALSE(bot->targetToHit);
  near->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(bot->targetToHit.get(), &near->gameObject());
}

TEST_F(BotControllerTest, NameTagsFollowTheShowNamesSetting) {
  for (bool namesOn : {false, true}) {
    services.namesOn = namesOn;
    // A new tag for each pass keeps the second result independent of what the first did to its
    // tag. The setting is in place before Init, which applies it without any frame running.
    GameObject* tag = GameObject::Create("NameTag", &near->transform());
    near->nameManager = tag->AddComponent<NameManager>();
    near->Init(1);
    EXPECT_EQ(tag->activeSelf(), namesOn) << "names " << (namesOn ? "on" : "off");
  }
}

// Near, at 3 units, is ruled out for one reason at a time and restored in between, so each answer
// of Far, at 6, belongs to that reason alone. The bot itself is at distance zero and would win
// every search if it were not skipped. Once both rivals share its team, nobody is left and the
// result is null.
TEST_F(BotControllerTest, NearestRivalSkipsItselfEliminatedHiddenAndTeamMates) {
  near->playerInfo.isEliminated = true;
  EXPECT_EQ(bot->FindPlayerNearest(), &far->gameObject());
  near->playerInfo.isEliminated = false;
  near->gameObject().SetActive(false);
  EXPECT_EQ(bot->FindPlayerNearest(), &far->gameObject());
  near->gameObject().SetActive(true);
  gm->mapMechanism.isTeamGame = true;
  near->idTeam = bot->idTeam;
  far->idTeam = bot->idTeam + 1;
  EXPECT_EQ(bot->FindPlayerNearest(), &far->gameObject());
  far->idTeam = bot->idTeam;
  EXPECT_EQ(bot->FindPlayerNearest(), nullptr);
  EXPECT_TRUE(bot->isTargetPlayer);
}

// The map allows all four behaviours, and the flags and expired timers make them due, so being a
// smart bot is all that holds them back.
TEST_F(BotControllerTest, SmartBotIgnoresRestJumpFollowAndHit) {
  gm->mapMechanism = {.isActiveRestBehavior = true,
                      .isActiveJumpBehavior = true,
                      .isActiveFollowPlayerBehavior = true,
                      .isActiveHitBehavior = true};
  bot->isSmartBot = true;
  bot->isRest = true;
  bot->isHitting = true;
  bot->timeBetweenRandomJump = -1;
  bot->timeBetweenFollowPlayer = -1;
  bot->timeBetweenHit = -1;
  // Checked after every frame, so even a lapse of a single frame is caught; staying grounded shows
  // that no jump happened.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    EXPECT_FALSE(bot->isRest);
    EXPECT_FALSE(bot->isFollowPlayer);
    EXPECT_FALSE(bot->targetToHit);
    EXPECT_TRUE(bot->isGround);
  }
}

}  // namespace
}  // namespace wr
