// The tile-row strategy (MAP_03): a bot learns solid tiles by standing on them, walks the
// tiles it knows again, guesses the next row with the rows' own rule and never picks a tile
// that is sinking; the crossing zones start it over from the first row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "bots/BotController.h"
#include "bots/MovementMap_3.h"
#include "bots/support/StrategyFixture.h"
#include "maps/TriggerActiveQuest.h"
#include "maps/support/TileRows.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace wr {
namespace {

// Feeds a bot tile contacts and a zone trigger by hand and checks which tile it would step on
// next. SetUp lays the rows and fixes their solid columns before the bot is created. StandOn
// passes a contact straight to the strategy, which keeps the solid tiles in its own list;
// ChoosePlatform then answers for a row number, with the known tile if there is one and otherwise
// with a guess. Only the zone test runs frames, to see the bot pick a tile by itself.
class TileRowStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_03);
    GameObject* map = GameObject::Create("MAP");
    rows = test::MakeTileRows(&map->transform(), 5, 4, 4);
    // The solid column of each row, from row 0 on. Neighbouring entries differ by at most one,
    // which is what makes a guess beside the last known tile sensible; the tiles expected in the
    // tests depend on these numbers.
    rows->SetModularDr({1, 2, 2, 3, 2});
    bot = Bot({0, 0, -3});
    strategy = bot->GetComponent<MovementMap_3>();
  }
  // Row and column both count from 0 and must lie within the grid built in SetUp.
  FakeFlatform* At(int row, int column) const {
    return rows->lineFakes[static_cast<std::size_t>(row)]
        ->fakeFlatforms[static_cast<std::size_t>(column)]
        .get();
  }
  void StandOn(FakeFlatform* tile) const {
    Collision c;
    c.gameObject = &tile->gameObject();
    strategy->OnCollisionEnter(c);
  }
  ManagerModular* rows = nullptr;
  BotController* bot = nullptr;
  MovementMap_3* strategy = nullptr;
};

TEST_F(TileRowStrategyTest, LearnsOnlySolidTilesOnceEach) {
  ASSERT_NE(strategy, nullptr);
  StandOn(At(0, 1));
  StandOn(At(0, 1));
  StandOn(At(1, 0));  // a fake tile teaches nothing
  StandOn(At(1, 2));
  ASSERT_EQ(strategy->fakeFlatforms.size(), 2u);
  EXPECT_EQ(strategy->fakeFlatforms[0].get(), At(0, 1));
  EXPECT_EQ(strategy->fakeFlatforms[1].get(), At(1, 2));
}

TEST_F(TileRowStrategyTest, KnowingNothingTriesATileOfTheFirstRow) {
  std::set<FakeFlatform*> tried;
  // Asks for row 3 on purpose: with nothing learnt, the answer must still come from row 0.
  for (int i = 0; i < 100; ++i) tried.insert(strategy->ChoosePlatform(3));
  EXPECT_EQ(tried, (std::set<FakeFlatform*>{At(0, 0), At(0, 1), At(0, 2), At(0, 3)}));
}

TEST_F(TileRowStrategyTest, WalksTheTilesItKnowsAndGuessesBesideTheLastOne) {
  StandOn(At(0, 1));
  StandOn(At(1, 2));
  EXPECT_EQ(strategy->ChoosePlatform(0), At(0, 1));
  EXPECT_EQ(strategy->ChoosePlatform(1), At(1, 2));
  std::set<int> guessed;
  for (int i = 0; i < 100; ++i) guessed.insert(strategy->ChoosePlatform(2)->idFlatform);
  // The last known tile is in column 2, so the guesses are 2 - 1, 2 and 2 + 1; column 0 is out of
  // reach.
  EXPECT_EQ(guessed, (std::set<int>{1, 2, 3}));
}

TEST_F(TileRowStrategyTest, ASinkingGuessIsLeftForALaterFrame) {
  StandOn(At(0, 1));
  StandOn(At(1, 2));
  StandOn(At(2, 2));
  StandOn(At(3, 3));  // the rightmost column: guesses are columns 2 and 3
  At(4, 3)->isDroping = true;
  // Column 3 has no right neighbour, which leaves two candidates, one of them sinking. Drawing
  // that one gives null instead of a second draw, so about 50 of 100 calls come back empty; the
  // bounds 20 and 80 leave room for chance.
  int none = 0;
  for (int i = 0; i < 100; ++i) {
    FakeFlatform* guess = strategy->ChoosePlatform(4);
    if (!guess)
      ++none;
    else
      EXPECT_EQ(guess, At(4, 2));
  }
  EXPECT_GT(none, 20);
  EXPECT_LT(none, 80);
}

TEST_F(TileRowStrategyTest, TheCrossingZoneStartsFromTheFirstRowInTheStagePastTheRows) {
  GameObject* zone = GameObject::Create("CrossingStart");
  auto* collider = zone->AddComponent<BoxCollider>(Vec3(12, 2, 1));
  collider->SetTrigger(true);
  zone->AddComponent<TriggerActiveQuest>()->switchOnOff = true;
  // Progress from an earlier crossing, which entering the zone has to wipe.
  bot->currentLine = 3;
  bot->fakeFlatformTraform = &At(3, 3)->gameObject();
  strategy->OnTriggerEnter(*collider);
  EXPECT_TRUE(bot->isQuestStatus);
  EXPECT_EQ(bot->currentLine, 0);
  EXPECT_FALSE(bot->fakeFlatformTraform);
  EXPECT_EQ(bot->checkStage->currentStage, MovementMap_3::kStageAfterRows);
  Frames(2);
  ASSERT_TRUE(bot->fakeFlatformTraform);
  EXPECT_EQ(bot->fakeFlatformTraform->transform().position().z, 0) << "a tile of the first row";
}

}  // namespace
}  // namespace wr
