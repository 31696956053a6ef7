// The vanishing-paths map on the real MAP_16 scene: walkways go one by one, markers first.
#include <gtest/gtest.h>

#include "maps/Map16_Path.h"
#include "maps/MapManager_16.h"
#include "maps/NavCutManager.h"
#include "match/GameManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/nav/NavMesh.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Loads scene 16 and checks how its walkways disappear: the layout, the timing of the first two
// paths, and the stepping through the list. The manager works through flatformList in order with
// flatformOrder as its position, and the cut with the same index opens the navmesh under a
// vanished path. The timing test starts the round itself, so its clock begins at that line.
class PathMapTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(16);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    manager = gm->GetComponent<MapManager_16>();
    ASSERT_NE(manager, nullptr);
  }
  // Drops any fraction of a frame, so a wait may fall one frame short; the timed checks keep at
  // least 0.1 s away from each event.
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
  // The radius stays small because a wide search could find a neighbouring walkway and hide the
  // hole.
  static bool OnNavMesh(Vec3 p) {
    Vec3 out;
    return NavMesh::Get().SamplePosition(p, 0.3f, out);
  }
  // A Ref tests false once its object is destroyed. An empty list also counts as gone.
  static bool AllGone(const std::vector<Ref<GameObject>>& markers) {
    for (const Ref<GameObject>& m : markers)
      if (m) return false;
    return true;
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  MapManager_16* manager = nullptr;
};

TEST_F(PathMapTest, AWebOfWalkwaysEachWithMarkersAndACut) {
  ASSERT_EQ(manager->flatformList.size(), 20u);
  ASSERT_EQ(manager->navCutManager->navmeshCutList.size(), manager->flatformList.size());
  for (const Ref<Map16_Path>& path : manager->flatformList) {
    ASSERT_TRUE(path);
    EXPECT_GE(path->noteObjectList.size(), 2u);
  }
  EXPECT_EQ(gm->playerList.size(), 15u);
  EXPECT_TRUE(gm->mapMechanism.isActiveHitBehavior);
}

// Path i loses its markers 10 + 5 i s into the round, trembles for 3 s and is gone; only
// then its cut opens. The next one follows 5 s after the first.
TEST_F(PathMapTest, MarkersVanishFirstThenThePathAndItsHoleIsCut) {
  gm->isGameStart = true;
  const Ref<Map16_Path> first = manager->flatformList[0], second = manager->flatformList[1];
  // The list and the middle point are copied while path and markers exist, because the navmesh is
  // probed there after both are gone.
  const std::vector<Ref<GameObject>> markers = first->noteObjectList;
  const Vec3 middle = markers[1]->transform().position();
  ASSERT_TRUE(OnNavMesh(middle));
  Seconds(9.9f);
  EXPECT_FALSE(AllGone(markers));
  Seconds(0.3f);
  EXPECT_TRUE(AllGone(markers)) << "the markers go at once, at 10 s";
  EXPECT_TRUE(first) << "the path trembles 3 s first";
  Seconds(2.6f);
  EXPECT_TRUE(first);
  EXPECT_FALSE(manager->navCutManager->navmeshCutList[0]->activeSelf());
  Seconds(0.3f);
  EXPECT_FALSE(first) << "gone at 13 s";
  EXPECT_TRUE(manager->navCutManager->navmeshCutList[0]->activeSelf());
  EXPECT_FALSE(OnNavMesh(middle));
  EXPECT_EQ(manager->flatformOrder, 1);
  // Now 17.9 s in: the second path lost its markers at 15 s and goes at 18 s, so its list can
  // still be read through it here.
  Seconds(4.8f);
  EXPECT_TRUE(second);
  EXPECT_TRUE(AllGone(second->noteObjectList)) << "the next one's markers went at 15 s";
  Seconds(0.3f);
  EXPECT_FALSE(second);
}

TEST_F(PathMapTest, AnEmptySlotIsSkippedAndTheEndOfTheListStops) {
  manager->flatformList[0] = Ref<Map16_Path>();
  manager->DestroyFlatform();
  EXPECT_EQ(manager->flatformOrder, 1);
  // One past the last index, 20 for 20 paths: the call must neither read the list there nor move
  // the position on.
  manager->flatformOrder = static_cast<int>(manager->flatformList.size());
  manager->DestroyFlatform();
  EXPECT_EQ(manager->flatformOrder, static_cast<int>(manager->flatformList.size()));
}

}  // namespace
}  // namespace wr
