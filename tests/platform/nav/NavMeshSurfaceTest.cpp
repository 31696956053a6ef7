/*
 * Registers two small scenes and checks that loading one bakes its solid ground with its own
 * settings, and that moving on to a scene without a surface clears the mesh.
 */
#include <gtest/gtest.h>

#include "platform/core/Scenes.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/PhysicsScene.h"

namespace wr {
namespace {

void BuildIsland() {
  // The surface is added before the ground, which works because the bake comes after the whole
  // scene is built.
  GameObject::Create("MAP")->AddComponent<NavMeshSurface>()->settings.agentRadius = 1.5f;
  test::MakeStaticBox("Plane", {0, -0.5f, 0}, {12, 1, 12});
  test::MakeStaticBox("Zone", {20, -0.5f, 0}, {12, 1, 12}, true);  // a trigger is not ground
}
void BuildEmpty() { GameObject::Create("Nothing"); }

WR_REGISTER_SCENE(931, "NAV_ISLAND", BuildIsland);
WR_REGISTER_SCENE(932, "NAV_EMPTY", BuildEmpty);

using NavMeshSurfaceTest = test::EngineTest;

TEST_F(NavMeshSurfaceTest, SceneLoadBakesTheStaticCollidersAndUnloadClearsThem) {
  SceneManager::LoadSceneNow(931);
  ASSERT_TRUE(NavMesh::Get().isBuilt());
  EXPECT_FLOAT_EQ(NavMesh::Get().settings().agentRadius, 1.5f);
  Vec3 p(0);
  EXPECT_TRUE(NavMesh::Get().SamplePosition({5.5f, 0.5f, 5.5f}, 3, p));
  // The plane ends at x = 6, so a radius of 1.5 leaves 4.5, plus some slack for whole cells.
  EXPECT_LT(p.x, 4.8f) << "edges keep this scene's radius (1.5), not the default";
  EXPECT_FALSE(NavMesh::Get().SamplePosition({20, 0, 0}, 1, p));
  SceneManager::LoadScene(932);
  // LoadScene, unlike LoadSceneNow, takes effect as frames run.
  Frames(1);
  EXPECT_FALSE(NavMesh::Get().isBuilt());
}

}  // namespace
}  // namespace wr
