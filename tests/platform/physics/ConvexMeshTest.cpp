// A convex mesh collides as its hull: characters must stand, probe and bump on it exactly
// where they would on its triangles.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace wr::test {
namespace {

constexpr float kPrismRadius = 1.5f, kPrismHeight = 0.6f;

// A hexagon prism centred on its object, corners along x (a MAP_09 tile).
MeshCollider* MakePrism(Vec3 at, bool convex) {
  std::vector<Vec3> v;
  for (float y : {kPrismHeight / 2, -kPrismHeight / 2})
    for (int k = 0; k < 6; ++k) {
      const float a = 1.0471976f * static_cast<float>(k);
      v.push_back(Vec3(std::cos(a) * kPrismRadius, y, std::sin(a) * kPrismRadius));
    }
  std::vector<unsigned> idx;
  for (unsigned k = 1; k + 1 < 6; ++k) {
    idx.insert(idx.end(), {0u, k + 1, k});
    idx.insert(idx.end(), {6u, 6u + k, 6u + k + 1});
  }
  for (unsigned k = 0; k < 6; ++k) {
    const unsigned n = (k + 1) % 6;
    idx.insert(idx.end(), {k, n, 6 + n, k, 6 + n, 6 + k});
  }
  return MakeObject("Tile", at)->AddComponent<MeshCollider>(std::move(v), std::move(idx), convex);
}

class ConvexMeshTest : public EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ConvexMeshTest, CharacterStandsOnTheTopFace) {
  MakePrism({0, -kPrismHeight / 2, 0}, GetParam());
  Rigidbody* bean = MakeCharacter("Bean", {0.3f, 0.5f, -0.2f});
  Frames(90);
  EXPECT_NEAR(bean->transform().position().y, 0, 0.01f);
  EXPECT_NEAR(bean->velocity().y, 0, 0.05f);
}

TEST_P(ConvexMeshTest, GroundProbeFindsTheTopFace) {
  MakePrism({0, -kPrismHeight / 2, 0}, GetParam());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.7f, 1, 0.4f}, {0, -1, 0}, hit, 2));
  EXPECT_NEAR(hit.point.y, 0, 1e-3f);
  EXPECT_GT(hit.normal.y, 0.999f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConvexMeshTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hull" : "Triangles"; });

// The hull is drawn in by the margin Bullet grows it by again: its sides stop a character
// where the mesh's corner is, not a margin before it.
class ConvexMeshHullTest : public EngineTest {};

TEST_F(ConvexMeshHullTest, CharacterWalkingIntoTheSideStopsAtTheCorner) {
  MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  MakePrism({0, kPrismHeight / 2 + 0.4f, 0}, true);  // a low wall above the knees
  Rigidbody* bean = MakeCharacter("Bean", {-4, 0, 0});
  bean->SetVelocity({2, 0, 0});
  Frames(150);
  // A corner points along -x: the capsule (radius 0.4) stops with its axis 0.4 short of it,
  // give or take the hair Bullet keeps between touching shapes (a margin would be 0.04).
  EXPECT_NEAR(bean->transform().position().x, -kPrismRadius - 0.4f, 0.02f);
}

}  // namespace
}  // namespace wr::test
