#include <gtest/gtest.h>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavTriangleSoup.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

float PathLength(const std::vector<Vec3>& corners) {
  float sum = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) sum += Distance(corners[i - 1], corners[i]);
  return sum;
}

// True when a straight segment (on the ground) passes through the rectangle [lo, hi] in x/z.
bool CrossesRect(Vec3 a, Vec3 b, Vec2 lo, Vec2 hi) {
  for (int i = 0; i <= 100; ++i) {
    Vec3 p = a + (b - a) * (i / 100.f);
    if (p.x > lo.x && p.x < hi.x && p.z > lo.y && p.z < hi.y) return true;
  }
  return false;
}

// A 20 x 20 floor with a wall across its middle that leaves a gap at x > 6.
class NavMeshTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    soup.Box({0, -0.5f, 0}, {20, 1, 20}).Box({-2, 1, 0}, {16, 2, 1});
    ASSERT_TRUE(NavMesh::Get().Build(settings, soup.vertices, soup.indices));
  }
  test::NavTriangleSoup soup;
  NavBuildSettings settings;
};

TEST_F(NavMeshTest, PathGoesAroundTheWall) {
  std::vector<Vec3> corners;
  Vec3 from(-5, 0, -5), to(-5, 0, 5);
  ASSERT_EQ(NavMesh::Get().FindPath(from, to, corners), NavPathStatus::Complete);
  ASSERT_GE(corners.size(), 3u);
  EXPECT_NEAR(Distance(corners.front(), from), 0, 0.3f);
  EXPECT_NEAR(Distance(corners.back(), to), 0, 0.3f);
  // Around the wall's open end at x = 6, keeping the agent's radius from it.
  EXPECT_GT(PathLength(corners), 2 * std::hypot(11.f, 5.f) - 1);
  const float r = settings.agentRadius;
  for (std::size_t i = 1; i < corners.size(); ++i)
    EXPECT_FALSE(CrossesRect(corners[i - 1], corners[i], {-10 - r + 0.1f, -0.5f - r + 0.1f},
                             {6 + r - 0.1f, 0.5f + r - 0.1f}))
        << "segment " << i << " cuts through the wall";
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestWalkablePoint) {
  struct Case {
    Vec3 p;
    float maxDistance;
    bool found;
    Vec3 expected;
  } cases[] = {
      {{3, 1, 3}, 2, true, {3, 0, 3}},             // above the floor: dropped onto it
      {{0, 0, 0.6f}, 1, true, {0, 0, 1.0f}},       // against the wall: pushed out by the radius
      {{0, 0, 30}, 5, false, {}},                  // far beyond the floor's edge
      {{3, 0, 9.9f}, 1, true, {3, 0, 10 - 0.5f}},  // at the edge: radius kept from it
  };
  for (const Case& c : cases) {
    Vec3 out(0);
    ASSERT_EQ(NavMesh::Get().SamplePosition(c.p, c.maxDistance, out), c.found) << c.p.x << "," << c.p.z;
    // The radius is kept in whole cells, so edges sit up to two cells off.
    if (c.found) {
      EXPECT_LT(Distance(out, c.expected), 2 * settings.cellSize + 0.01f) << c.p.x << "," << c.p.z;
    }
  }
}

TEST_F(NavMeshTest, RaycastStopsAtTheWallAndPassesOpenGround) {
  NavRaycastHit hit;
  EXPECT_TRUE(NavMesh::Get().Raycast({0, 0, -5}, {0, 0, 5}, hit));
  EXPECT_NEAR(hit.position.z, -0.5f - settings.agentRadius, 0.25f);
  EXPECT_NEAR(hit.normal.z, -1, 0.01f);
  EXPECT_FALSE(NavMesh::Get().Raycast({8, 0, -5}, {8, 0, 5}, hit));
  EXPECT_NEAR(hit.position.z, 5, 0.01f);
}

TEST_F(NavMeshTest, RandomPointsLieOnTheWalkableFloor) {
  for (int i = 0; i < 200; ++i) {
    Vec3 p;
    ASSERT_TRUE(NavMesh::Get().RandomPoint(p));
    EXPECT_LE(std::abs(p.x), 10.f);
    EXPECT_LE(std::abs(p.z), 10.f);
    EXPECT_NEAR(p.y, 0, 0.3f);
    EXPECT_FALSE(p.x < 6 && std::abs(p.z) < 0.5f) << "inside the wall";
  }
  Vec3 near;
  ASSERT_TRUE(NavMesh::Get().RandomPointNear({5, 0, 5}, 2, near));
  EXPECT_LT(Distance(near, {5, 0, 5}), 6.f);
}

TEST_F(NavMeshTest, NothingWalkableFailsToBuild) {
  test::NavTriangleSoup wall;
  wall.Box({0, 5, 0}, {0.05f, 10, 10});
  EXPECT_FALSE(NavMesh::Get().Build(settings, wall.vertices, wall.indices));
  EXPECT_FALSE(NavMesh::Get().isBuilt());
  std::vector<Vec3> corners;
  EXPECT_EQ(NavMesh::Get().FindPath({0, 0, 0}, {1, 0, 1}, corners), NavPathStatus::None);
}

}  // namespace
}  // namespace wr
