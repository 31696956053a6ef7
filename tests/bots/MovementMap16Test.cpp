// The vanishing-paths strategy (MAP_16): a marker on a walkway that still stands, else after
// 60 draws of missing walkways any way point of the map.
#include <gtest/gtest.h>

#include "bots/MovementMap_16.h"
#include "bots/support/StrategyFixture.h"
#include "maps/Map16_Path.h"
#include "maps/MapManager_16.h"
#include "match/NoteListOnMap.h"
#include "platform/core/GameObject.h"

namespace wr {
namespace {

// Checks which marker the strategy picks as walkways disappear, and how the bot walks to it.
// Walkway adds a path with one marker to the map's list, and tests destroy the path or just its
// marker, then run a frame so that it is really gone. The fixture also holds one way point, the
// only possible result when the strategy falls back to the map's own list.
class PathStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_16);
    map = gm->gameObject().AddComponent<MapManager_16>();
    gm->noteListOnMap = GameObject::Create("MAP")->AddComponent<NoteListOnMap>();
    wayPoint = GameObject::Create("Note");
    wayPoint->transform().SetPosition({0, 0, 9});
    gm->noteListOnMap->notes.emplace_back(wayPoint);
  }
  Map16_Path* Walkway(Vec3 marker) {
    GameObject* g = GameObject::Create("Path");
    auto* path = g->AddComponent<Map16_Path>();
    // The marker is a child of its walkway, so destroying the walkway takes the marker with it.
    GameObject* m = GameObject::Create("Marker", &g->transform());
    m->transform().SetPosition(marker);
    path->noteObjectList.emplace_back(m);
    map->flatformList.emplace_back(path);
    return path;
  }
  static MovementMap_16& Strategy(BotController* bot) { return *bot->GetComponent<MovementMap_16>(); }

  MapManager_16* map = nullptr;
  GameObject* wayPoint = nullptr;
};

TEST_F(PathStrategyTest, OnlyMarkersOfWalkwaysStillStandingAreChosen) {
  Map16_Path* gone = Walkway({1, 0, 0});
  Map16_Path* kept = Walkway({2, 0, 0});
  // The list keeps a dead entry for this walkway, so about half the draws should meet it and have
  // to be repeated.
  GameObject::Destroy(&gone->gameObject());
  Frames(1);
  BotController* bot = Bot({0, 0, 0});
  for (int i = 0; i < 30; ++i) {
    bot->target.Reset();
    Strategy(bot).FindTarget();
    EXPECT_EQ(bot->target.get(), kept->noteObjectList[0].get());
  }
}

TEST_F(PathStrategyTest, AfterSixtyMissingWalkwaysTheBotTakesAWayPointOfTheMap) {
  // Leaves three dead entries and no live one, so each draw fails until the fallback is reached.
  for (int i = 0; i < 3; ++i) GameObject::Destroy(&Walkway({1, 0, 0})->gameObject());
  Frames(1);
  BotController* bot = Bot({0, 0, 0});
  Strategy(bot).FindTarget();
  EXPECT_EQ(bot->target.get(), wayPoint);
}

TEST_F(PathStrategyTest, AWalkwayWhoseMarkersAreTakenGivesNothingThisFrame) {
  Map16_Path* path = Walkway({1, 0, 0});
  // Only the marker goes and the walkway still stands. The draw therefore counts as a hit, and the
  // way point is not used as a substitute.
  GameObject::Destroy(path->noteObjectList[0].get());
  Frames(1);
  BotController* bot = Bot({0, 0, 0});
  Strategy(bot).FindTarget();
  EXPECT_FALSE(bot->target);
}

TEST_F(PathStrategyTest, TheBotWalksToItsMarkerAndStopsWithinAFifth) {
  Map16_Path* path = Walkway({3, 0, 0});
  BotController* bot = Bot({0, 0, 0});
  // The first call chooses the marker; the second sends the agent there.
  Strategy(bot).Movement();
  ASSERT_EQ(bot->target.get(), path->noteObjectList[0].get());
  Strategy(bot).Movement();
  EXPECT_FALSE(bot->ai->isStopped());
  EXPECT_FLOAT_EQ(Destination(bot).x, 3);
  // 0.15 short of the marker at x 3, which is within the stopping distance of 0.2.
  bot->transform().SetPosition({2.85f, 0, 0});
  Strategy(bot).Movement();
  EXPECT_TRUE(bot->ai->isStopped());
  EXPECT_TRUE(bot->target) << "it waits there until the marker goes";
}

}  // namespace
}  // namespace wr
