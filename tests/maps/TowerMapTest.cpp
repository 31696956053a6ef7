// The tower map's pieces on the real MAP_18 scene: towers rise in steps, the syrup (the kill
// plane) follows faster and faster, and towers it reaches count as sunk.
#include <gtest/gtest.h>

#include "maps/M18_Tower.h"
#include "maps/MapManager_18.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class TowerMapTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(18);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    manager = gm->GetComponent<MapManager_18>();
    ASSERT_NE(manager, nullptr);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
  float PlaneHeight() const { return manager->plane->transform().position().y; }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  MapManager_18* manager = nullptr;
};

TEST_F(TowerMapTest, MoreThanFiftyNumberedTowersEachWithItsNeighbours) {
  ASSERT_GE(manager->towerList.size(), 51u);
  for (std::size_t i = 0; i < manager->towerList.size(); ++i) {
    const M18_Tower& t = *manager->towerList[i];
    EXPECT_EQ(t.idTower, static_cast<int>(i));
    EXPECT_TRUE(t.gameObject().CompareTag("M18_Tower"));
    EXPECT_FALSE(t.isSunk);
    EXPECT_GE(t.towerAroundList.size(), 3u);
    EXPECT_LE(t.towerAroundList.size(), 8u);
  }
  EXPECT_EQ(manager->plane.get(), GameObject::Find("/MAP/Plane"));
  EXPECT_EQ(gm->playerList.size(), 15u);
}

TEST_F(TowerMapTest, NothingRisesBeforeTheRoundStarts) {
  const float plane = PlaneHeight();
  Seconds(5);
  EXPECT_EQ(manager->numberOfStep, 0);
  EXPECT_FLOAT_EQ(PlaneHeight(), plane);
}

// With one tower in the list every pick is that tower: its count of raises goes up by the
// number of picks, its height only to the step's height.
TEST_F(TowerMapTest, AStepRaisesTowersToItsHeightEvenWhenOneIsPickedTwice) {
  Ref<M18_Tower> only = manager->towerList[20];
  manager->towerList = {only};
  gm->isGameStart = true;
  Seconds(2.9f);
  EXPECT_EQ(only->point, 0);
  Seconds(1.2f);
  EXPECT_EQ(manager->numberOfStep, 1);
  EXPECT_GE(only->point, 2);
  EXPECT_LE(only->point, 5);
  EXPECT_NEAR(only->topHeight(), 0.25f, 0.001f);
}

TEST_F(TowerMapTest, TheSyrupRisesFasterWithEveryStep) {
  gm->isGameStart = true;
  manager->timeToTowerRises = 1000;  // hold the steps where the test puts them
  manager->numberOfStep = 4;
  const float before = PlaneHeight();
  Seconds(10);
  EXPECT_NEAR(PlaneHeight() - before, 0.2f, 0.01f) << "0.02 a second at step 4";
}

TEST_F(TowerMapTest, ATowerTheSyrupReachesIsSunkAndOneItLeavesIsNot) {
  M18_Tower& tower = *manager->towerList[10];
  Transform& plane = manager->plane->transform();
  const Vec3 start = plane.position();
  plane.SetPosition(Vec3(start.x, tower.topHeight() - 1.2f, start.z));
  Frames(3);
  EXPECT_TRUE(tower.isSunk);
  plane.SetPosition(start);
  Frames(3);
  EXPECT_FALSE(tower.isSunk);
}

TEST_F(TowerMapTest, WhoeverStandsOnARisingTowerRidesItUp) {
  M18_Tower& tower = *manager->towerList[20];
  Player* rider = gm->player.get();  // nobody steers it here
  rider->transform().SetPosition(tower.centerPos->transform().position() + Vec3(0.6f, 0.05f, 0));
  Seconds(0.5f);
  gm->isGameStart = true;
  manager->towerList = {manager->towerList[20]};
  Seconds(4.5f);
  ASSERT_NEAR(tower.topHeight(), 0.25f, 0.001f);
  EXPECT_NEAR(rider->transform().position().y, 0.25f, 0.05f);
}

}  // namespace
}  // namespace wr
