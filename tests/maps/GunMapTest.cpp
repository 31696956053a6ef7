// The gun map's pieces on the real MAP_10 scene. The round is held (nobody has read the help
// pages yet) unless a test starts the clock itself, so participants stand where it puts them.
#include <gtest/gtest.h>

#include "data/TempDataDir.h"
#include "frontend/StageManager.h"
#include "maps/MapManager_10.h"
#include "maps/NavCutManager.h"
#include "match/GameManager.h"
#include "match/HitBehavior.h"
#include "match/Player.h"
#include "match/ShootingBehavior.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavMesh.h"
#include "services/PoolerManager.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class GunMapTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(10);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    manager = gm->GetComponent<MapManager_10>();
    ASSERT_NE(manager, nullptr);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
  Vec3 Top(int platform) const {
    return manager->flatformList[static_cast<std::size_t>(platform)]->transform().position() * Vec3(1, 0, 1);
  }
  static bool OnNavMesh(Vec3 p) {
    Vec3 out;
    return NavMesh::Get().SamplePosition(p, 0.3f, out);
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  MapManager_10* manager = nullptr;
};

TEST_F(GunMapTest, EveryoneCarriesTheGunOnAnArenaOf28RemovablePlatforms) {
  EXPECT_EQ(manager->flatformList.size(), 28u);
  ASSERT_TRUE(manager->navCutManager);
  ASSERT_EQ(manager->navCutManager->navmeshCutList.size(), 28u);
  for (const Ref<GameObject>& cut : manager->navCutManager->navmeshCutList) EXPECT_FALSE(cut->activeSelf());
  EXPECT_EQ(gm->winRule, WinRule::Final);
  ASSERT_EQ(gm->playerList.size(), 15u);
  for (const Ref<Player>& p : gm->playerList) {
    ShootingBehavior* gun = p->shootingBehavior.get();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gunStyle, ShootingBehavior::kGun);
    EXPECT_FLOAT_EQ(gun->timeDelayHit, 10);
    EXPECT_FALSE(gun->isShootReady) << "the first shot waits one cool-down";
    ASSERT_TRUE(gun->gun[ShootingBehavior::kGun]);
    EXPECT_TRUE(gun->gun[ShootingBehavior::kGun]->activeSelf());
  }
}

// Platform i starts trembling 5 + 6 i s into the round and is gone 2 s later; its navigation
// cut opens only then, so bots keep walking it while it trembles.
TEST_F(GunMapTest, PlatformsGoOneEverySixSecondsAndTheirHolesAreCut) {
  gm->isGameStart = true;
  const Ref<GameObject> first = manager->flatformList[0], second = manager->flatformList[1];
  const Vec3 firstTop = Top(0);
  ASSERT_TRUE(OnNavMesh(firstTop));
  Seconds(6.8f);
  EXPECT_TRUE(first) << "still there while it trembles";
  EXPECT_FALSE(manager->navCutManager->navmeshCutList[0]->activeSelf());
  Seconds(0.4f);
  EXPECT_FALSE(first) << "gone at 7 s";
  EXPECT_TRUE(manager->navCutManager->navmeshCutList[0]->activeSelf());
  EXPECT_FALSE(OnNavMesh(firstTop)) << "nobody plans across the hole";
  Seconds(5.6f);
  EXPECT_TRUE(second) << "the next one is not due before 13 s";
  Seconds(0.4f);
  EXPECT_FALSE(second);
  EXPECT_EQ(manager->flatformOrder, 1) << "the index moves on only at the step after a removal";
}

TEST_F(GunMapTest, OnlyTheFirst28EntriesOfTheListAreEverRemoved) {
  GameObject* spare = GameObject::Create("Spare");
  manager->flatformList.emplace_back(spare);
  manager->flatformOrder = MapManager_10::kLastPlatform + 1;
  manager->DestroyFlatform();
  Frames(200);
  EXPECT_TRUE(spare->activeSelf());
  EXPECT_EQ(manager->flatformOrder, MapManager_10::kLastPlatform + 1);
}

// The gun's point on this map: a hit near the edge throws the victim into the void, and the
// fall eliminates it.
TEST_F(GunMapTest, AShotNearTheEdgeKnocksTheVictimOffAndOutOfTheRound) {
  test::TempDataDir data;
  Instantiate("StageManager");  // the persistent front end holds the bullet pool
  Frames(1);
  Player* shooter = gm->playerList[1].get();
  Player* victim = gm->playerList[2].get();
  const Vec3 edgeTile = Top(0);
  const Vec3 outward = edgeTile / Distance(edgeTile, vec3::zero);
  victim->transform().SetPosition(edgeTile + outward * 0.8f + Vec3(0, 0.05f, 0));
  shooter->transform().SetPosition(edgeTile - outward * 2.5f + Vec3(0, 0.05f, 0));
  shooter->transform().SetRotation(LookRotation(outward));
  Seconds(0.3f);
  shooter->shootingBehavior->isShootReady = true;
  shooter->shootingBehavior->OnShoot();
  Seconds(1.f);
  EXPECT_TRUE(victim->isRagdoll);
  EXPECT_EQ(victim->hitBehavior->rememberTarget.get(), shooter);
  Seconds(3.f);
  EXPECT_TRUE(victim->playerInfo.isEliminated);
  EXPECT_FALSE(victim->gameObject().activeSelf());
  EXPECT_FALSE(shooter->playerInfo.isEliminated);
}

}  // namespace
}  // namespace wr
