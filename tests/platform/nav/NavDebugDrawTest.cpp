#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDebugDraw.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavTriangleSoup.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/render/DebugLines.h"

namespace wr {
namespace {

using Polyline = std::vector<Vec3>;

float Cross2(Vec3 o, Vec3 a, Vec3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }

// Seen from above, whether `p` lies in any of the triangles.
bool InsideFill(const std::vector<DebugVertex>& tris, Vec3 p) {
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    const float d0 = Cross2(tris[i].position, tris[i + 1].position, p);
    const float d1 = Cross2(tris[i + 1].position, tris[i + 2].position, p);
    const float d2 = Cross2(tris[i + 2].position, tris[i].position, p);
    if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) return true;
  }
  return false;
}

float LengthOfColour(const std::vector<DebugVertex>& lines, Vec4 rgba) {
  float sum = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
    if (lines[i].rgba == rgba) sum += Distance(lines[i].position, lines[i + 1].position);
  return sum;
}

// Lines of one colour joined end to start into polylines, in the order they were added.
std::vector<Polyline> PolylinesOfColour(const std::vector<DebugVertex>& lines, Vec4 rgba) {
  std::vector<Polyline> out;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i].rgba != rgba) continue;
    if (out.empty() || out.back().back() != lines[i].position) out.push_back({lines[i].position});
    out.back().push_back(lines[i + 1].position);
  }
  return out;
}

using NavDebugDrawTest = test::EngineTest;

// A floor whose top is at y = 0, alone or with a 1 x 1 pillar in the middle. The big floor
// spans several tiles, and the pillar stands across a tile seam.
TEST_F(NavDebugDrawTest, MeshBecomesFillAndEdgesCoveringTheWalkableArea) {
  struct Case {
    const char* name;
    float floorSize;
    bool pillar;
    // The voxels keep about 0.6 (the radius in whole cells) from every side and cut the
    // corners round the pillar: 4 x (size - 1.2), plus 4 x 1.6 and four 0.4 x 0.4 diagonals.
    // Tile seams must not count: they would add twice the floor's width each.
    float borderLength;
  } cases[] = {
      {"one tile", 8, false, 27.2f},
      {"tiles with a pillar", 20, true, 83.86f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::NavTriangleSoup soup;
    soup.Box({0, -0.5f, 0}, {c.floorSize, 1, c.floorSize});
    if (c.pillar) soup.Box({0, 1, 0}, {1, 2, 1});
    const NavBuildSettings settings;
    ASSERT_TRUE(NavMesh::Get().Build(settings, soup.vertices, soup.indices));
    DebugLines lines;
    NavDebugDraw::AddMesh(NavMesh::Get(), lines);
    const std::vector<DebugVertex>& tris = lines.triangleVertices();
    ASSERT_FALSE(tris.empty());
    ASSERT_EQ(tris.size() % 3, 0u);

    const float reach = c.floorSize / 2 - settings.agentRadius;
    for (const auto* list : {&lines.lineVertices(), &tris})
      for (const DebugVertex& v : *list) {
        ASSERT_LE(std::abs(v.position.x), reach);
        ASSERT_LE(std::abs(v.position.z), reach);
        ASSERT_NEAR(v.position.y, 0, 2 * settings.cellHeight);
      }
    // The fill covers exactly the ground the mesh itself reports as walkable.
    for (float x = -reach; x < reach; x += 0.37f)
      for (float z = -reach; z < reach; z += 0.41f) {
        Vec3 onMesh;
        const bool walkable = NavMesh::Get().SamplePosition({x, 0, z}, 0.5f, onMesh) &&
                              glm::length(Horizontal(onMesh - Vec3(x, 0, z))) < 1e-3f;
        ASSERT_EQ(InsideFill(tris, {x, 0, z}), walkable) << x << ", " << z;
      }
    EXPECT_NEAR(LengthOfColour(lines.lineVertices(), NavDebugDraw::kBorderColor), c.borderLength,
                c.borderLength * 0.03f);
    NavMesh::Get().Clear();
  }
}

TEST_F(NavDebugDrawTest, EdgesBetweenPolygonsAreFainterAndDrawnOnceWithinATile) {
  test::NavTriangleSoup soup;
  soup.Box({0, -0.5f, 0}, {8, 1, 8}).Box({0, 1, 0}, {1, 2, 1});  // one tile, a ring of polygons
  ASSERT_TRUE(NavMesh::Get().Build({}, soup.vertices, soup.indices));
  DebugLines lines;
  NavDebugDraw::AddMesh(NavMesh::Get(), lines);
  const std::vector<DebugVertex>& v = lines.lineVertices();
  int inner = 0;
  for (std::size_t i = 0; i < v.size(); i += 2) {
    if (v[i].rgba != NavDebugDraw::kEdgeColor) continue;
    ++inner;
    for (std::size_t j = i + 2; j < v.size(); j += 2) {
      const bool same = (v[j].position == v[i].position && v[j + 1].position == v[i + 1].position) ||
                        (v[j].position == v[i + 1].position && v[j + 1].position == v[i].position);
      EXPECT_FALSE(same) << "edge " << i / 2 << " drawn twice";
    }
  }
  EXPECT_GT(inner, 0);
}

TEST_F(NavDebugDrawTest, NoMeshDrawsNothing) {
  DebugLines lines;
  NavDebugDraw::AddMesh(NavMesh::Get(), lines);
  EXPECT_TRUE(lines.lineVertices().empty());
  EXPECT_TRUE(lines.triangleVertices().empty());
}

// A floor with agents on it, some sent somewhere and one idle.
class NavDebugDrawSceneTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test::MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    test::MakeStaticBox("Block", {0, 1, 0}, {4, 2, 4});
    ASSERT_TRUE(GameObject::Create("MAP")->AddComponent<NavMeshSurface>()->Build());
  }
  NavAgent* MakeAgent(const std::string& name, Vec3 feet) {
    return test::MakeCharacter(name, feet, "Bot")->gameObject().AddComponent<NavAgent>();
  }
  const std::vector<DebugVertex>& Lines() const { return DebugLines::Get().lineVertices(); }
};

TEST_F(NavDebugDrawSceneTest, EachAgentWithAPathGetsOnePolylineFromItsBodyToItsDestination) {
  struct Walker {
    NavAgent* agent;
    Vec3 destination;
  } walkers[] = {
      {MakeAgent("West", {-6, 0, 0}), {6, 0, 0}},  // round the block
      {MakeAgent("South", {0, 0, -6}), {3, 0, -8}},
  };
  MakeAgent("Idle", {-6, 0, 6});
  for (Walker& w : walkers) w.agent->SetDestination(w.destination);
  NavDebugDraw::Get().SetEnabled(true);
  Frames(3);

  const std::vector<Polyline> paths = PolylinesOfColour(Lines(), NavDebugDraw::kPathColor);
  ASSERT_EQ(paths.size(), 2u);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(walkers[i].agent->gameObject().name());
    EXPECT_EQ(paths[i].front(), walkers[i].agent->transform().position()) << "starts at the body";
    EXPECT_NEAR(Distance(paths[i].back(), walkers[i].destination), 0, 0.3f) << "ends at the destination";
    EXPECT_EQ(paths[i].size(), walkers[i].agent->pathCorners().size() + 1);
  }
  EXPECT_GT(paths[0].size(), 2u) << "bends round the block";
}

TEST_F(NavDebugDrawSceneTest, F3TogglesTheDrawingThroughScriptedInput) {
  MakeAgent("Walker", {-6, 0, 0})->SetDestination({6, 0, 0});
  struct Step {
    bool f3Down;
    bool drawn;
  } steps[] = {
      {false, false},  // off until asked
      {true, true},    // pressed: on
      {true, true},    // held: stays on
      {false, true},   // released: stays on
      {true, false},   // pressed again: off
      {false, false},
  };
  NavDebugDraw::Get();
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    Input::SetKey(NavDebugDraw::kToggleKey, steps[i].f3Down);
    Frames(1);
    EXPECT_EQ(NavDebugDraw::Get().enabled(), steps[i].drawn);
    EXPECT_EQ(!Lines().empty(), steps[i].drawn);
    EXPECT_EQ(!DebugLines::Get().triangleVertices().empty(), steps[i].drawn);
    EXPECT_EQ(!PolylinesOfColour(Lines(), NavDebugDraw::kPathColor).empty(), steps[i].drawn && i > 0);
  }
}

}  // namespace
}  // namespace wr
