// The bomb map's strategy (MAP_02): bomb a rival when the bomb is ready, otherwise wander to
// a floor piece that still stands. Shared behaviours are off, so every move is the strategy's.
#include <gtest/gtest.h>

#include "bots/MovementMap_2.h"
#include "bots/support/StrategyFixture.h"
#include "maps/BombController.h"
#include "maps/FlatformDestruct.h"
#include "maps/MapManager_2.h"
#include "maps/SetBombManager.h"
#include "platform/core/Templates.h"

namespace wr {
namespace {

// Steers bomb-carrying bots over a map of three floor pieces, each ten units from the middle, and
// checks whom or what they head for and what happens on arrival. SetUp fills the map before a test
// creates its first bot, since a new bot's strategy must already point at that map. Rivals and
// bombers join the same player list, which is where the choice of a victim comes from. Tests then
// call FindTarget or Movement for a single decision, or run Frames when a timer has to pass. A
// choice is read from two fields that must agree: the target and isTargetPlayer, the mark saying
// that it is a player.
class BombStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_02);
    gm->mapMechanism.isActiveBombGame = true;
    map = gm->gameObject().AddComponent<MapManager_2>();
    for (Vec3 at : {Vec3(10, 0, 0), Vec3(-10, 0, 0), Vec3(0, 0, 10)}) {
      GameObject* g = GameObject::Create("Flatform");
      g->transform().SetPosition(at);
      map->flatformList.emplace_back(g->AddComponent<FlatformDestruct>());
    }
  }
  // A participant in the round; `human` makes it the local player.
  Player* Rival(Vec3 at, int row, bool human = false) {
    GameObject* g = GameObject::Create(human ? "Player" : "Rival");
    g->SetTag(human ? "Player" : "Bot");
    g->transform().SetPosition(at);
    auto* p = g->AddComponent<Player>();
    p->playerInfo.Init("R" + std::to_string(row), 0, row);
    gm->playerList.emplace_back(p);
    if (human) gm->player = p;
    return p;
  }
  // Enters the bot in the player list like any rival, so a search meets the bot itself there and
  // has to pass over it. Row 99 keeps it apart from the low rows given to rivals.
  BotController* BombBot(Vec3 at, bool smart = false) {
    BotController* bot = Bot(at, smart);
    bot->playerInfo.Init("Bomber", 0, 99);
    gm->playerList.emplace_back(bot);
    return bot;
  }
  static MovementMap_2& Strategy(BotController* bot) { return *bot->GetComponent<MovementMap_2>(); }
  static SetBombManager& Carrier(BotController* bot) { return *bot->GetComponent<SetBombManager>(); }
  // Compares objects by identity, so a broken piece still counts as a piece and an empty target
  // matches none.
  bool IsPiece(const Ref<GameObject>& target) const {
    for (const Ref<FlatformDestruct>& piece : map->flatformList)
      if (target.get() == &piece->gameObject()) return true;
    return false;
  }

  MapManager_2* map = nullptr;
};

TEST_F(BombStrategyTest, SillyBotsPunchAndFollowMore) {
  struct Row {
    bool silly;
    int pouch, follow;
  };
  // Each row makes a fresh bot, because the two rates are read right after set-up, before any
  // frame has run.
  for (Row r : {Row{false, 1, 5}, Row{true, 9, 7}}) {
    BotController* bot = Bot({0, 0, 0}, false, r.silly);
    EXPECT_EQ(bot->ratePouch, r.pouch);
    EXPECT_EQ(bot->rateFollowPlayer, r.follow);
    EXPECT_EQ(&Strategy(bot).setBombManager->gameObject(), &bot->gameObject());
    EXPECT_EQ(Strategy(bot).mapManager_2.get(), map);
  }
}

struct ChoiceCase {
  bool bombReady;
  bool expectRivals, expectPieces;
};

TEST_F(BombStrategyTest, ChoosesRivalsOnlyWithABombAndNeverABrokenPiece) {
  Rival({3, 0, 0}, 1, true);
  Rival({2, 0, 0}, 2);
  // Breaks the piece at (-10, 0, 0), leaving two that may be chosen.
  map->flatformList[1]->OnDestruct();
  BotController* bot = BombBot({0, 0, 0});
  for (ChoiceCase c : {ChoiceCase{true, true, true}, ChoiceCase{false, false, true}}) {
    SCOPED_TRACE(c.bombReady ? "bomb ready" : "recharging");
    int rivals = 0, pieces = 0, none = 0;
    // The choice is random, so a single draw shows little; over 200 draws a kind that can come up
    // is all but certain to do so.
    for (int i = 0; i < 200; ++i) {
      Carrier(bot).isBombReady = c.bombReady;
      bot->target.Reset();  // the mark of the last choice stays, as when a rival falls
      Strategy(bot).FindTarget();
      if (!bot->target) {
        ++none;
        continue;
      }
      EXPECT_NE(bot->target.get(), &map->flatformList[1]->gameObject()) << "a broken piece";
      if (IsPiece(bot->target)) {
        ++pieces;
        // Since the mark is not cleared between draws, a piece drawn just after a rival passes
        // only if the strategy takes the mark off itself.
        EXPECT_FALSE(bot->isTargetPlayer);
      } else {
        ++rivals;
        EXPECT_TRUE(bot->isTargetPlayer);
        EXPECT_NE(bot->target.get(), &bot->gameObject());
      }
    }
    EXPECT_EQ(rivals > 0, c.expectRivals);
    EXPECT_EQ(pieces > 0, c.expectPieces);
    // With the bomb ready this demands that none stays 0: each of the 200 draws has to yield a
    // target.
    EXPECT_EQ(none > 0, !c.bombReady) << "without a bomb, half the choices choose nothing";
  }
}

TEST_F(BombStrategyTest, ASmartBotGoesForTheHumanPlayerAndTheAutopilotForTheNearestRival) {
  // The distances are set so that the two rules give different answers. From the smart bot at 0
  // the human is 8 away and the other rival 2, so choosing the human cannot come from nearness.
  // From the human's place the other rival is 6 away and the smart bot 8, so the nearest is the
  // one at 2.
  Player* human = Rival({8, 0, 0}, 1, true);
  Player* near = Rival({2, 0, 0}, 2);
  BotController* smart = BombBot({0, 0, 0}, true);
  human->gameObject().AddComponent<NavAgent>();
  human->gameObject().AddComponent<SetBombManager>();
  auto* pilot = human->gameObject().AddComponent<BotController>(*human);
  pilot->InitPilot();
  int smartOnHuman = 0, pilotOnNear = 0;
  for (int i = 0; i < 60; ++i) {
    for (BotController* b : {smart, pilot}) {
      // For the pilot, body() is the human player it steers, so its choice is read from
      // human->target below.
      b->body().target.Reset();
      Strategy(b).FindTarget();
    }
    if (smart->target && !IsPiece(smart->target)) {
      EXPECT_EQ(smart->target.get(), &human->gameObject());
      ++smartOnHuman;
    }
    if (human->target && !IsPiece(human->target)) {
      EXPECT_EQ(human->target.get(), &near->gameObject()) << "never itself";
      ++pilotOnNear;
    }
  }
  // Floor pieces are allowed choices too and skip the checks in the loop; the counters make sure
  // that those checks ran at least once for both bots.
  EXPECT_GT(smartOnHuman, 0);
  EXPECT_GT(pilotOnNear, 0);
}

TEST_F(BombStrategyTest, ReachingARivalDropsTheBombWhileReachingAPieceDoesNot) {
  // At 0.6 away the rival already counts as reached, so one call of Movement is enough.
  Player* rival = Rival({0.6f, 0, 0}, 1);
  BotController* bot = BombBot({0, 0, 0});
  bot->target = &rival->gameObject();
  bot->isTargetPlayer = true;
  Strategy(bot).Movement();
  EXPECT_FALSE(Carrier(bot).isBombReady);
  EXPECT_FALSE(bot->target);
  EXPECT_FALSE(bot->isTargetPlayer);
  ASSERT_NE(GameObject::Find("/Bomb"), nullptr);

  // Armed again, so that a bomb wrongly dropped at the piece would show; the piece is moved to
  // 0.5, closer than the rival was.
  Carrier(bot).isBombReady = true;
  map->flatformList[0]->transform().SetPosition({0, 0, 0.5f});
  bot->target = &map->flatformList[0]->gameObject();
  Strategy(bot).Movement();
  EXPECT_TRUE(Carrier(bot).isBombReady) << "no bomb for a floor piece";
  EXPECT_FALSE(bot->target);
}

TEST_F(BombStrategyTest, ARivalNotReachedInSixSecondsIsGivenUp) {
  Player* across = Rival({30, 0, 0}, 1);  // the bot is held in place: never reached
  BotController* bot = BombBot({0, 0, 0});
  Frames(1);
  bot->target = &across->gameObject();
  bot->isTargetPlayer = true;
  Carrier(bot).isBombReady = false;  // so the next choice cannot be a rival again
  // Stops half a second short of the limit, and the 60 frames further down end half a second past
  // it. With a limit of 6 seconds that means 330 frames, then 390.
  Frames(static_cast<int>((MovementMap_2::kRetargetSeconds - 0.5f) * 60));
  EXPECT_EQ(bot->target.get(), &across->gameObject());
  EXPECT_EQ(Destination(bot), across->transform().position());
  Frames(60);
  // Either an empty target or a floor piece passes here, as both are possible without a bomb.
  EXPECT_NE(bot->target.get(), &across->gameObject());
  EXPECT_FALSE(bot->isTargetPlayer);
}

TEST_F(BombStrategyTest, OnlySmartBotsStepAwayFromATickingBomb) {
  BotController* smart = BombBot({0, 0, 0}, true);
  // Stands 0.2 beside the smart bot, so both are about 1 away from the bomb and only the smart
  // setting tells them apart.
  BotController* plain = BombBot({0, 0, 0.2f});
  Player* rival = Rival({0, 0, -2}, 1);
  for (BotController* b : {smart, plain}) {
    b->target = &rival->gameObject();
    b->isTargetPlayer = true;
  }
  Instantiate("Bomb", {1, 0.3f, 0});
  Strategy(smart).Movement();
  Strategy(plain).Movement();
  // The rival lies at x = 0, so a destination left of -2 cannot be the chase; the bomb at x = 1
  // pushes the bot towards negative x.
  EXPECT_LT(Destination(smart).x, -2.f) << "away from the bomb";
  EXPECT_EQ(Destination(plain), rival->transform().position());
}

}  // namespace
}  // namespace wr
