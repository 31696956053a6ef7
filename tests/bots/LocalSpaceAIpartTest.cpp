// The agent part for moving platforms: with a platform's graph set, its agent plans along that
// graph (which moves with the platform); without one it is back on the scene's navmesh.
#include <gtest/gtest.h>

#include "bots/LocalSpaceAIpart.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavLocalGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class LocalSpaceAIpartTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform = GameObject::Create("Raft");
    graph = platform->AddComponent<NavLocalGraph>(std::vector<Vec3>{Vec3(0, 0, 0), Vec3(0, 0, 6)},
                                                  std::vector<NavLocalGraph::Edge>{{0, 1}});
    GameObject* g = GameObject::Create("Rider");
    g->AddComponent<Rigidbody>()->SetKinematic(true);
    g->AddComponent<CapsuleCollider>(0.4f, 1.6f);
    agent = g->AddComponent<NavAgent>();
    part = g->AddComponent<LocalSpaceAIpart>();
  }
  GameObject* platform = nullptr;
  NavLocalGraph* graph = nullptr;
  NavAgent* agent = nullptr;
  LocalSpaceAIpart* part = nullptr;
};

TEST_F(LocalSpaceAIpartTest, KeepsItsAgentOnThePlatformsGraphUntilCleared) {
  part->SetGraph(graph);
  EXPECT_EQ(agent->graph(), graph) << "at once, for the next path asked for";
  agent->DetachFromGraph();
  Frames(1);
  EXPECT_EQ(agent->graph(), graph) << "put back on it every frame";
  part->SetGraph(nullptr);
  EXPECT_EQ(agent->graph(), nullptr);
  Frames(1);
  EXPECT_EQ(agent->graph(), nullptr);
}

}  // namespace
}  // namespace wr
