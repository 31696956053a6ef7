/*
 * Checks how cut volumes change path planning, with the mesh built straight from triangles and no
 * agent or baked scene in between. The fixture keeps one start, one goal and one corner list: Plan
 * refills the corners, and the crossing helpers read them, so a test must plan again after each
 * change before it asks where the path goes.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/nav/NavCut.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavTriangleSoup.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Two islands joined by a short bridge at z = 0 and a long way round at z = 9.
class NavCutTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test::NavTriangleSoup soup;
    soup.Box({-7, -0.5f, 0}, {6, 1, 20}).Box({7, -0.5f, 0}, {6, 1, 20});
    // The bridge covers z = -2.5 to 2.5 and the long way z = 8 to 10; both overlap the islands by
    // 0.2 at each end.
    soup.Box({0, -0.5f, 0}, {8.4f, 1, 5}).Box({0, -0.5f, 9}, {8.4f, 1, 2});
    ASSERT_TRUE(NavMesh::Get().Build({}, soup.vertices, soup.indices));
  }
  NavCut* MakeCut(Vec3 pos, Vec3 size, bool active) {
    GameObject* o = GameObject::Create("Cut");
    o->SetActive(active);
    o->transform().SetPosition(pos);
    // Added last, so the cut starts on an object that is already placed and switched on or off.
    return o->AddComponent<NavCut>(size);
  }
  NavPathStatus Plan() { return NavMesh::Get().FindPath(from, to, corners); }
  // Where the path crosses the gap's middle (x = 0).
  float CrossingZ() const {
    for (std::size_t i = 1; i < corners.size(); ++i) {
      Vec3 a = corners[i - 1], b = corners[i];
      // The signs differ, so the divisor cannot be zero. From (x -2, z 8) to (x 6, z 10) the
      // fraction is 2 / 8, giving z = 8.5. With no crossing the huge result below makes
      // UsesShortBridge false.
      if ((a.x < 0) != (b.x < 0)) return a.z + (b.z - a.z) * (-a.x / (b.x - a.x));
    }
    return 1e9f;
  }
  bool UsesShortBridge() const { return std::abs(CrossingZ()) < 2.5f; }

  Vec3 from{-7, 0, 0}, to{7, 0, 0};
  std::vector<Vec3> corners;
};

TEST_F(NavCutTest, CutBridgeIsAvoidedAtOnceAndRestoredWhenSwitchedOff) {
  ASSERT_EQ(Plan(), NavPathStatus::Complete);
  EXPECT_TRUE(UsesShortBridge());
  NavCut* cut = MakeCut({0, -0.5f, 0}, {8, 1, 5}, false);
  // Read after the cut exists but while it is off, so only switching it on can explain a new
  // version.
  unsigned before = NavMesh::Get().version();

  cut->gameObject().SetActive(true);  // no frame stepped: the rebuild is immediate
  EXPECT_TRUE(cut->isCutting());
  EXPECT_NE(NavMesh::Get().version(), before);
  ASSERT_EQ(Plan(), NavPathStatus::Complete);
  EXPECT_FALSE(UsesShortBridge());
  EXPECT_NEAR(CrossingZ(), 9, 1);

  cut->gameObject().SetActive(false);
  ASSERT_EQ(Plan(), NavPathStatus::Complete);
  EXPECT_TRUE(UsesShortBridge());
}

TEST_F(NavCutTest, CuttingEveryCrossingLeavesOnlyAPartialPath) {
  MakeCut({0, -0.5f, 0}, {8, 1, 5}, true);
  MakeCut({0, -0.5f, 9}, {8, 1, 2}, true);
  ASSERT_EQ(Plan(), NavPathStatus::Partial);
  // The near island ends at x = -4; the half unit is tolerance.
  EXPECT_LT(corners.back().x, -3.5f) << "ends on the near island";
}

TEST_F(NavCutTest, TurnedCutCoversItsTurnedBox) {
  // Long along z it closes the bridge; turned to lie along the bridge it leaves two lanes.
  NavCut* cut = MakeCut({0, -0.5f, 0}, {1, 1, 6}, true);
  ASSERT_EQ(Plan(), NavPathStatus::Complete);
  EXPECT_FALSE(UsesShortBridge());
  cut->transform().SetRotation(Euler(0, 90, 0));
  // Applies the new rotation to the mesh before the next plan.
  cut->Refresh();
  ASSERT_EQ(Plan(), NavPathStatus::Complete);
  EXPECT_TRUE(UsesShortBridge());
  Vec3 p;
  EXPECT_GT(std::abs(CrossingZ()), 1.f) << "the middle of the bridge is cut";
  EXPECT_FALSE(NavMesh::Get().SamplePosition({0, 0.1f, 0}, 0.5f, p));
  // The turned cut covers z = -0.5 to 0.5, so 1.5 is the middle of the lane left up to the
  // bridge's edge at 2.5.
  EXPECT_TRUE(NavMesh::Get().SamplePosition({0, 0.1f, 1.5f}, 0.3f, p));
}

TEST_F(NavCutTest, CutsSurviveARebuildOfTheMesh) {
  MakeCut({0, -0.5f, 0}, {8, 1, 5}, true);
  test::NavTriangleSoup soup;
  // Leaves out the long way, so the bridge is the only link: had the rebuild dropped the cut, the
  // path would be complete.
  soup.Box({-7, -0.5f, 0}, {6, 1, 20}).Box({7, -0.5f, 0}, {6, 1, 20}).Box({0, -0.5f, 0}, {8.4f, 1, 5});
  ASSERT_TRUE(NavMesh::Get().Build({}, soup.vertices, soup.indices));
  EXPECT_EQ(Plan(), NavPathStatus::Partial);
}

}  // namespace
}  // namespace wr
