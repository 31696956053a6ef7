// The gun map's strategy (MAP_10): choose a rival while the gun is ready, aim for a moment
// and fire; while it cools down, wander between way points.
#include <gtest/gtest.h>

#include "bots/MovementMap_10.h"
#include "bots/support/StrategyFixture.h"
#include "match/HitBehavior.h"
#include "match/NoteListOnMap.h"
#include "match/ShootingBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace wr {
namespace {

// Drives the gun strategy by hand and checks whom it targets, when it fires and where it walks.
// Rival and Gunner put bodies straight into gm->playerList, the list rivals are drawn from, and
// Ready sets the gun's flag without waiting for a cooldown. Tests then call FindTarget or Movement
// themselves and read the bot's target, its agent and isSightseeing. Running frames is needed only
// where time has to pass or a destroyed object has to disappear.
class GunStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_10);
    gm->noteListOnMap = GameObject::Create("MAP")->AddComponent<NoteListOnMap>();
  }
  // A participant in the round; `human` makes it the local player.
  Player* Rival(Vec3 at, bool human = false) {
    GameObject* g = GameObject::Create(human ? "Player" : "Rival");
    g->transform().SetPosition(at);
    auto* p = g->AddComponent<Player>();
    gm->playerList.emplace_back(p);
    if (human) gm->player = p;
    return p;
  }
  // Adds the shooting and hit parts the strategy works with. The bot enters the list as well, so a
  // draw can come across the bot itself.
  BotController* Gunner(Vec3 at, bool smart = false) {
    BotController* bot = Bot(at, smart);
    bot->shootingBehavior = bot->gameObject().AddComponent<ShootingBehavior>();
    bot->shootingBehavior->player = bot;
    bot->hitBehavior = bot->gameObject().AddComponent<HitBehavior>();
    gm->playerList.emplace_back(bot);
    return bot;
  }
  static MovementMap_10& Strategy(BotController* bot) { return *bot->GetComponent<MovementMap_10>(); }
  static void Ready(BotController* bot) { bot->shootingBehavior->isShootReady = true; }
};

TEST_F(GunStrategyTest, AReadyBotAimsFor1Point5To3SecondsFiresAndThenLetsGo) {
  // Repeated with a new pair each time, so that several aiming times are checked against the
  // bounds and not just one.
  for (int round = 0; round < 3; ++round) {
    BotController* bot = Gunner({0, 0, 0});
    Player* rival = Rival({4, 0, 0});
    Ready(bot);
    bot->target = &rival->gameObject();
    bot->hitBehavior->rememberTarget = rival;
    // This one call starts the aim; the shot and the release then come while frames run.
    Strategy(bot).Movement();
    EXPECT_TRUE(Strategy(bot).isSightseeing);
    EXPECT_TRUE(bot->ai->isStopped());
    // The gun stops being ready when the shot is fired, so the loop below measures the aiming
    // time. Its limit of 4 seconds ends the wait if no shot comes.
    const double start = Time::realtimeSinceStartup();
    while (bot->shootingBehavior->isShootReady && Time::realtimeSinceStartup() - start < 4) Frames(1);
    const double shot = Time::realtimeSinceStartup() - start;
    // State is looked at once per frame, so the bounds need a little slack at both ends.
    EXPECT_GE(shot, MovementMap_10::kAimMin - 0.02);
    EXPECT_LE(shot, MovementMap_10::kAimMax + 0.05);
    EXPECT_TRUE(Strategy(bot).isSightseeing) << "still holding the pose after the shot";
    while (Strategy(bot).isSightseeing && Time::realtimeSinceStartup() - start < 5) Frames(1);
    // Time from the shot to the release: total elapsed time less the aiming time.
    const double after = Time::realtimeSinceStartup() - start - shot;
    EXPECT_GE(after, MovementMap_10::kRecoilMin - 0.02);
    EXPECT_LE(after, MovementMap_10::kRecoilMax + 0.05);
    EXPECT_FALSE(bot->target);
    // The remembered attacker has to go too, or the next FindTarget of an ordinary bot would
    // choose the same rival again.
    EXPECT_FALSE(bot->hitBehavior->rememberTarget);
    GameObject::Destroy(&bot->gameObject());
    GameObject::Destroy(&rival->gameObject());
    Frames(1);
    // Drops the entries of the destroyed pair, so the next round starts with an empty list.
    gm->playerList.clear();
  }
}

TEST_F(GunStrategyTest, WhileAimingTheBotOnlyTurnsToFaceItsTarget) {
  BotController* bot = Gunner({0, 0, 0});
  Player* rival = Rival({0, 0, -5});
  Ready(bot);
  bot->target = &rival->gameObject();
  Strategy(bot).Movement();
  // The rival moves from behind the bot to its right after aiming has begun. Only a bot that keeps
  // turning ends up facing along +x.
  rival->transform().SetPosition({5, 0, 0});
  Frames(2);
  Strategy(bot).Movement();
  EXPECT_LT(Distance(bot->transform().forward(), vec3::right), 0.01f);
  EXPECT_TRUE(bot->ai->isStopped());
}

struct RangeCase {
  float distance;
  bool aims;
};

class GunRangeTest : public GunStrategyTest, public ::testing::WithParamInterface<RangeCase> {};

// The cases 9.9 and 10.5 enclose the limit of ten. A bot out of range must have the rival's
// position as its destination, and since the rival stands on the x axis, that x equals the
// distance.
TEST_P(GunRangeTest, AReadyBotAimsWithinTenAndWalksCloserOtherwise) {
  BotController* bot = Gunner({0, 0, 0});
  Player* rival = Rival({GetParam().distance, 0, 0});
  Ready(bot);
  bot->target = &rival->gameObject();
  Strategy(bot).Movement();
  EXPECT_EQ(Strategy(bot).isSightseeing, GetParam().aims);
  EXPECT_EQ(bot->ai->isStopped(), GetParam().aims);
  if (!GetParam().aims) {
    EXPECT_FLOAT_EQ(Destination(bot).x, GetParam().distance);
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, GunRangeTest,
                         ::testing::Values(RangeCase{3, true}, RangeCase{9.9f, true}, RangeCase{10.5f, false},
                                           RangeCase{20, false}));

// The draw skips entries that are gone, hidden or the bot itself, whatever the seed.
TEST_F(GunStrategyTest, TheRandomRivalIsNeverMissingHiddenOrTheBotItself) {
  BotController* bot = Gunner({0, 0, 0});
  Player* gone = Rival({1, 0, 0});
  Player* hidden = Rival({2, 0, 0});
  Player* fair = Rival({3, 0, 0});
  hidden->gameObject().SetActive(false);
  // The destroyed rival keeps its place in playerList as a dead reference, which the draw has to
  // pass over.
  GameObject::Destroy(&gone->gameObject());
  Frames(1);
  Ready(bot);
  for (int i = 0; i < 40; ++i) {
    // Clearing the target first ensures the result comes from this draw and not from the one
    // before.
    bot->target.Reset();
    Strategy(bot).FindTarget();
    EXPECT_EQ(bot->target.get(), &fair->gameObject());
  }
  // Now no entry qualifies, so FindTarget must return with the target left empty.
  fair->gameObject().SetActive(false);
  bot->target.Reset();
  Strategy(bot).FindTarget();
  EXPECT_FALSE(bot->target) << "nobody left to draw";
}

TEST_F(GunStrategyTest, SmartBotsGoForTheHumanOthersStrikeBackAtTheirAttacker) {
  Player* human = Rival({5, 0, 0}, true);
  Player* attacker = Rival({6, 0, 0});
  BotController* smart = Gunner({0, 0, 0}, true);
  BotController* normal = Gunner({0, 0, 1});
  for (BotController* bot : {smart, normal}) {
    Ready(bot);
    // Both bots remember the same attacker, so the different choices below come from the smart
    // flag alone.
    bot->hitBehavior->rememberTarget = attacker;
    Strategy(bot).FindTarget();
  }
  EXPECT_EQ(smart->target.get(), &human->gameObject());
  EXPECT_EQ(normal->target.get(), &attacker->gameObject());
}

TEST_F(GunStrategyTest, WithoutTheShotTheBotWandersBetweenWayPointsThatStillExist) {
  GameObject* kept = GameObject::Create("Note");
  kept->transform().SetPosition({2, 0, 0});
  GameObject* melted = GameObject::Create("Note");
  // The melted point stays in the list as a dead entry ahead of the good one.
  gm->noteListOnMap->notes = {melted, kept};
  GameObject::Destroy(melted);
  Frames(1);
  Rival({3, 0, 0});
  // Ready is not called for this bot, which is what sends it to way points although a rival is in
  // the round.
  BotController* bot = Gunner({0, 0, 0});
  for (int i = 0; i < 20; ++i) {
    bot->target.Reset();
    Strategy(bot).Movement();
    EXPECT_EQ(bot->target.get(), kept) << "never a rival while the gun cools down";
  }
  // The last pass of the loop left a target set, so this call walks to it where the earlier ones
  // only chose.
  Strategy(bot).Movement();
  EXPECT_FLOAT_EQ(Destination(bot).x, 2);
  // At x 1.6 the bot is 0.4 from the point at x 2, inside the arrival distance.
  bot->transform().SetPosition({1.6f, 0, 0});
  Strategy(bot).Movement();
  EXPECT_FALSE(bot->target) << "reached within 0.5";
}

}  // namespace
}  // namespace wr
