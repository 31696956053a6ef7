// The crown chase strategy (MAP_08): without the crown, chase its wearer at 3; with it, run at
// 6 to the way point farthest from the nearest rival. Shared behaviours are off.
#include <gtest/gtest.h>

#include "bots/MovementMap_8.h"
#include "bots/support/StrategyFixture.h"
#include "match/NoteListOnMap.h"

namespace wr {
namespace {

const std::vector<Vec3> kCrownNotes{{-10, 0, 0}, {10, 0, 0}, {0, 0, 10}};

class CrownStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_08);
    gm->winRule = WinRule::KeepItem;
    auto* notes = GameObject::Create("MAP")->AddComponent<NoteListOnMap>();
    for (Vec3 at : kCrownNotes) {
      GameObject* n = GameObject::Create("Note");
      n->transform().SetPosition(at);
      notes->notes.emplace_back(n);
    }
    gm->noteListOnMap = notes;
  }
  Player* Rival(Vec3 at, int row) {
    GameObject* g = GameObject::Create("Rival");
    g->SetTag("Bot");
    g->transform().SetPosition(at);
    auto* p = g->AddComponent<Player>();
    p->playerInfo.Init("R" + std::to_string(row), 0, row);
    gm->playerList.emplace_back(p);
    return p;
  }
  BotController* CrownBot(Vec3 at) {
    BotController* bot = Bot(at);
    bot->playerInfo.Init("Chaser", 0, 99);
    gm->playerList.emplace_back(bot);
    return bot;
  }
  static void Think(BotController* bot) { bot->GetComponent<MovementMap_8>()->Movement(); }
};

TEST_F(CrownStrategyTest, WithoutTheCrownChaseItsWearerAtThree) {
  Player* wearer = Rival({6, 0, 4}, 1);
  wearer->ActiveCrownGame(true);
  BotController* bot = CrownBot({0, 0, 0});
  bot->target = &wearer->gameObject();  // a goal left from an earlier crown is dropped
  Think(bot);
  EXPECT_FALSE(bot->target);
  EXPECT_FLOAT_EQ(bot->ai->speed, MovementMap_8::kChaseSpeed);
  EXPECT_EQ(Destination(bot), Vec3(6, 0, 4));
}

struct EscapeCase {
  Vec3 nearestRival;
  int expectedNote;
};

class CrownEscapeTest : public CrownStrategyTest, public ::testing::WithParamInterface<EscapeCase> {};

// A farther rival stands on the left throughout: only the nearest one decides.
TEST_P(CrownEscapeTest, TheWearerHeadsForTheNoteFarthestFromTheNearestRival) {
  Rival(GetParam().nearestRival, 1);
  Rival({-30, 0, 0}, 2);
  BotController* bot = CrownBot({0, 0, 0});
  bot->ActiveCrownGame(true);
  Think(bot);  // stops and chooses
  ASSERT_TRUE(bot->target);
  EXPECT_EQ(bot->target->transform().position(),
            kCrownNotes[static_cast<std::size_t>(GetParam().expectedNote)]);
  Think(bot);  // then runs
  EXPECT_FLOAT_EQ(bot->ai->speed, MovementMap_8::kEscapeSpeed);
  EXPECT_EQ(Destination(bot), kCrownNotes[static_cast<std::size_t>(GetParam().expectedNote)]);
}

INSTANTIATE_TEST_SUITE_P(Rivals, CrownEscapeTest,
                         ::testing::Values(EscapeCase{{9, 0, 0}, 0}, EscapeCase{{-9, 0, 0}, 1},
                                           EscapeCase{{0, 0, -9}, 2},
                                           // equally far from the first two: the earlier wins
                                           EscapeCase{{0, 0, 9}, 0}));

TEST_F(CrownStrategyTest, TheWearerPicksAgainOnArrival) {
  Rival({9, 0, 0}, 1);
  BotController* bot = CrownBot({0, 0, 0});
  bot->ActiveCrownGame(true);
  Think(bot);
  ASSERT_TRUE(bot->target);
  bot->transform().SetPosition(kCrownNotes[0] + Vec3(0.5f, 0, 0));
  Think(bot);
  EXPECT_FALSE(bot->target);
}

}  // namespace
}  // namespace wr
