/*
 * Checks the agent by its effect on a physics body: a test lays static boxes, bakes a navmesh from
 * them, gives a character a NavAgent and a destination, then steps frames and judges where the
 * body went. The ground has to stand before the bake, and the bake comes before the agent is made.
 * The moving platform test needs no bake, because its agent walks a graph attached to the
 * platform. Most waits are loops with a frame limit, so an agent that gets stuck fails its test
 * instead of hanging it.
 */
#include <gtest/gtest.h>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavCut.h"
#include "platform/nav/NavLocalGraph.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/PhysicsScene.h"

namespace wr {
namespace {

// Height is dropped, so a body whose origin sits above or below the goal can still count as
// arrived.
float Flat(Vec3 a, Vec3 b) { return glm::length(Horizontal(b - a)); }

class NavAgentTest : public test::EngineTest {
 protected:
  void Bake() {
    auto* surface = GameObject::Create("MAP")->AddComponent<NavMeshSurface>();
    // The settings go in before Build, which makes the mesh from them.
    surface->settings.agentRadius = 0.4f;
    surface->settings.agentHeight = 1.6f;
    ASSERT_TRUE(surface->Build());
  }
  NavAgent* MakeAgent(Vec3 feet) {
    Rigidbody* rb = test::MakeCharacter("Bot", feet, "Bot");
    return rb->gameObject().AddComponent<NavAgent>();
  }
  // Steps until the agent is within its stopping distance of `goal` (and a little longer).
  bool RunUntilArrived(NavAgent* agent, Vec3 goal, int maxFrames) {
    // Each round steps before it checks, so at least one frame runs even if the agent starts on
    // the goal. Only closeness counts here: the agent may still be moving when this returns true.
    for (int i = 0; i < maxFrames; ++i) {
      Frames(1);
      if (Flat(agent->transform().position(), goal) <= agent->stoppingDistance + 0.15f) return true;
    }
    return false;
  }
};

// A floor with a wall across it that leaves a gap at x > 6.
class WallAgentTest : public NavAgentTest {
 protected:
  void SetUp() override {
    NavAgentTest::SetUp();
    test::MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // Spans x from -10 to 6 and z from -0.5 to 0.5, on a floor that ends at x = 10. With the 0.4
    // radius kept from both sides, the way through is roughly x = 6.4 to 9.6.
    test::MakeStaticBox("Wall", {-2, 1, 0}, {16, 2, 1});
    Bake();
  }
  // Straight across the wall from the usual start at (-5, 0, -5), so the direct line is blocked.
  Vec3 goal{-5, 0, 5};
};

TEST_F(WallAgentTest, WalksAroundTheWallAndStopsWithinItsStoppingDistance) {
  NavAgent* agent = MakeAgent({-5, 0, -5});
  agent->stoppingDistance = 0.3f;
  agent->SetDestination(goal);
  float farthestX = -10;
  bool arrived = false;
  for (int i = 0; i < 900 && !arrived; ++i) {
    Frames(1);
    farthestX = std::max(farthestX, agent->transform().position().x);
    // Being close is not enough: the speed must have died down too, or the loop could end while
    // the agent is still coasting past the point.
    arrived = Flat(agent->transform().position(), goal) <= agent->stoppingDistance + 0.05f &&
              glm::length(Horizontal(agent->velocity())) < 0.05f;
  }
  ASSERT_TRUE(arrived);
  EXPECT_GT(farthestX, 6.f) << "went round the wall's open end";
  EXPECT_GT(Flat(agent->transform().position(), goal), 0.05f) << "stops at the distance, not on the point";
  EXPECT_TRUE(agent->hasPath());
  EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 0.05f);
  EXPECT_TRUE(agent->isOnNavMesh());
  Frames(30);
  EXPECT_LT(Flat(agent->transform().position(), goal), agent->stoppingDistance + 0.1f) << "stays put";
}

TEST_F(WallAgentTest, StopHoldsTheAgentAndResumeGoesOnToTheSameDestination) {
  NavAgent* agent = MakeAgent({-5, 0, -5});
  agent->SetDestination(goal);
  Frames(60);
  // Proves the agent was really walking, without which the standstill after Stop would show
  // nothing.
  ASSERT_GT(glm::length(Horizontal(agent->velocity())), 1.f);
  agent->Stop();
  Frames(60);
  EXPECT_TRUE(agent->isStopped());
  EXPECT_LT(glm::length(Horizontal(agent->velocity())), 0.05f);
  Vec3 held = agent->transform().position();
  Frames(30);
  EXPECT_LT(Flat(agent->transform().position(), held), 0.05f);
  EXPECT_EQ(agent->destination(), goal);
  agent->Resume();
  EXPECT_TRUE(RunUntilArrived(agent, goal, 900));
}

TEST_F(WallAgentTest, TurnsTowardItsMotion) {
  NavAgent* agent = MakeAgent({-5, 0, -5});
  agent->SetDestination({5, 0, -5});  // straight along +x
  Frames(60);
  Vec3 facing = agent->transform().forward();
  // A unit vector with x above 0.95 points within about 18 degrees of +x.
  EXPECT_GT(facing.x, 0.95f);
  agent->updateRotation = false;
  // This goal lies behind the agent and to its side, so an agent that still turned with its motion
  // would swing away from +x.
  agent->SetDestination({-5, 0, -8});
  Frames(60);
  EXPECT_GT(agent->transform().forward().x, 0.95f) << "rotation left alone";
}

struct RecoveryCase {
  const char* name;
  Vec3 start;
  bool knocked;  // sent flying mid-walk while suspended
};
class AgentRecoveryTest : public WallAgentTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(AgentRecoveryTest, FindsTheMeshAgainAndArrives) {
  const RecoveryCase& c = GetParam();
  NavAgent* agent = MakeAgent(c.start);
  // Set only once, so in the knocked case the destination must outlast the suspension for the
  // agent to arrive.
  agent->SetDestination(goal);
  if (c.knocked) {
    Frames(40);
    agent->SetSuspended(true);
    // VelocityChange ignores mass: the body gains 4 upward and 6 toward -z, away from the goal and
    // toward the floor's edge.
    agent->GetComponent<Rigidbody>()->AddForce({0, 4, -6}, ForceMode::VelocityChange);
    Frames(20);
    agent->SetSuspended(false);
  }
  EXPECT_TRUE(RunUntilArrived(agent, goal, 1200));
}

// The corner start is 0.2 from two floor edges, less than the 0.4 radius the bake keeps clear, so
// it begins off the mesh. The names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Starts, AgentRecoveryTest,
                         ::testing::Values(RecoveryCase{"OffTheMeshInACorner", {9.8f, 0, -9.8f}, false},
                                           RecoveryCase{"DroppedFromAbove", {8, 4, -3}, false},
                                           RecoveryCase{"KnockedAside", {-5, 0, -5}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two islands joined by a short bridge at z = 0 and a long way round at z = 9.
TEST_F(NavAgentTest, CutBridgeMakesTheAgentTakeTheLongWayAtOnce) {
  test::MakeStaticBox("IslandA", {-7, -0.5f, 0}, {6, 1, 20});
  test::MakeStaticBox("IslandB", {7, -0.5f, 0}, {6, 1, 20});
  // Reaches x = -4.2 to 4.2 while the islands end at -4 and 4, so the overlap of 0.2 on each side
  // joins them into one surface.
  test::MakeStaticBox("Bridge", {0, -0.5f, 0}, {8.4f, 1, 3});
  test::MakeStaticBox("LongWay", {0, -0.5f, 9}, {8.4f, 1, 2});
  GameObject* cutObject = test::MakeObject("Cut", {0, -0.5f, 0});
  // Switched off before the cut is added, so the bake and the first path still have the whole
  // bridge.
  cutObject->SetActive(false);
  cutObject->AddComponent<NavCut>(Vec3(8, 1, 3));
  Bake();
  NavAgent* agent = MakeAgent({-8, 0, 0});
  Vec3 goal{8, 0, 0};
  agent->SetDestination(goal);
  Frames(10);
  // A straight walk from (-8, 0, 0) to (8, 0, 0) has no corner near the middle, so a first corner
  // at the goal counts as crossing too. The path must hold at least one corner, since front() is
  // read.
  auto crossesShort = [&] {
    for (const Vec3& c : agent->pathCorners())
      if (std::abs(c.x) < 3 && std::abs(c.z) < 3) return true;
    return Flat(agent->pathCorners().front(), goal) < 0.5f;  // straight at the goal
  };
  ASSERT_TRUE(crossesShort());
  cutObject->SetActive(true);
  Frames(1);  // one physics step to notice
  EXPECT_FALSE(crossesShort());
  float farthestZ = 0;
  bool arrived = false;
  for (int i = 0; i < 1500 && !arrived; ++i) {
    Frames(1);
    farthestZ = std::max(farthestZ, agent->transform().position().z);
    arrived = Flat(agent->transform().position(), goal) <= agent->stoppingDistance + 0.15f;
  }
  EXPECT_TRUE(arrived);
  // The long way covers z = 8 to 10, so passing 8 rules out the bridge, which ends at z = 1.5.
  EXPECT_GT(farthestZ, 8.f) << "went over the long way";
}

TEST_F(NavAgentTest, ReachesAPointOnAMovingPlatformAlongItsLocalGraph) {
  // Half a unit thick and centred on y = 0, so its top is at 0.25, the height of the graph's
  // nodes.
  Rigidbody* platform = test::MakeBoxBody("Platform", {0, 0, 0}, {6, 0.5f, 6});
  platform->SetKinematic(true);
  // A square walk round the rim, no diagonal: the agent must turn at a corner.
  auto* graph = platform->gameObject().AddComponent<NavLocalGraph>(
      std::vector<Vec3>{{-2, 0.25f, -2}, {2, 0.25f, -2}, {2, 0.25f, 2}, {-2, 0.25f, 2}},
      std::vector<NavLocalGraph::Edge>{{0, 1}, {1, 2}, {2, 3}, {3, 0}});
  struct Drive : Component {
    void FixedUpdate(float dt) override {
      auto* rb = GetComponent<Rigidbody>();
      rb->MovePosition(rb->position() + Vec3(1.5f * dt, 0, 0.5f * dt));
    }
  };
  platform->gameObject().AddComponent<Drive>();
  NavAgent* agent = MakeAgent({-2, 0.25f, -2});
  agent->speed = 2;
  agent->AttachToGraph(graph);
  const Vec3 localGoal{2, 0.25f, 2};
  bool arrived = false;
  float cornerReach = 1e9f;  // how close it came to local corner (2, -2) or (-2, 2)
  for (int i = 0; i < 600 && !arrived; ++i) {
    agent->SetDestination(graph->ToWorld(localGoal));  // a point on the platform, as bots follow one
    Frames(1);
    Vec3 local = graph->ToLocal(agent->transform().position());
    // Keeps the closest approach over the whole walk. Cutting straight over the diagonal would
    // stay about 2.83 from both corners, so a small value proves the agent went by one of them.
    cornerReach = std::min({cornerReach, Flat(local, {2, 0, -2}), Flat(local, {-2, 0, 2})});
    arrived = Flat(local, localGoal) <= agent->stoppingDistance + 0.2f;
    ASSERT_GT(agent->transform().position().y, 0.f) << "fell off the platform";
  }
  EXPECT_TRUE(arrived);
  EXPECT_LT(cornerReach, agent->nextWaypointDistance + 0.3f) << "kept to the rim";
  // At 1.5 per second along x, this takes more than a second of simulated travel.
  EXPECT_GT(platform->transform().position().x, 2.f) << "the platform really moved meanwhile";
}

}  // namespace
}  // namespace wr
