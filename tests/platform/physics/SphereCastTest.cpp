/*
 * Casts spheres through one fixed row of colliders and checks the nearest-hit query against two
 * references: a hand-worked object and distance, and the full hit list filtered by the test
 * itself. Each table row becomes one test, which rebuilds the row of objects before casting. The
 * two queries must agree on whether anything was hit before their details are compared.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace wr::test {
namespace sphere_cast_test {

// Along +x from the origin: a character, a moving ball, a zone, a kinematic lift, a wall; a
// two-triangle floor below, its seam on the line x = z.
void BuildRow() {
  MakeObject("Floor", {0, 0, 0})
      ->AddComponent<MeshCollider>(std::vector<Vec3>{{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}},
                                   std::vector<unsigned>{0, 1, 2, 0, 2, 3});
  MakeCharacter("Bean", {3, 0, 0});
  // Stays non-kinematic, so Scenery casts must pass through it to reach the zone or the lift
  // behind.
  MakeBoxBody("Ball", {5, 1, 0})->SetUseGravity(false);
  MakeStaticBox("Zone", {6.5f, 1, 0}, {1, 1, 1}, true);
  MakeBoxBody("Lift", {8, 1, 0})->SetKinematic(true);
  MakeStaticBox("Wall", {11, 1, 0}, {1, 4, 4});
}

struct Cast {
  std::string name;
  Vec3 origin, direction;
  float radius, length;
  QueryBodies bodies;
  bool triggers;
  std::string expected;  // the collider's object, or empty for no hit
  // How far the sphere's centre travels before touching, so the radius is already taken off: the
  // lift's near face is at 7.5, and 7.5 - 0.25 gives 7.25. It is 0 when the cast starts inside the
  // collider, and not compared when no hit is expected.
  float distance;
};

const Cast kCasts[] = {
    {"AllSeeTheCharacter", {0, 1, 0}, {1, 0, 0}, 0.25f, 20, QueryBodies::All, false, "Bean", 2.35f},
    {"ScenerySkipsMovingBodies", {0, 1, 0}, {1, 0, 0}, 0.25f, 20, QueryBodies::Scenery, false, "Lift", 7.25f},
    {"SceneryWithTriggersSeesAFixedZone",
     {0, 1, 0},
     {1, 0, 0},
     0.25f,
     20,
     QueryBodies::Scenery,
     true,
     "Zone",
     5.75f},
    {"StartInsideACharacter", {3, 1, 0}, {1, 0, 0}, 0.25f, 20, QueryBodies::All, false, "Bean", 0},
    {"SceneryFromInsideACharacter",
     {3, 1, 0},
     {1, 0, 0},
     0.25f,
     20,
     QueryBodies::Scenery,
     false,
     "Lift",
     4.25f},
    {"StartInsideAWall", {11, 1, 0}, {-1, 0, 0}, 0.25f, 20, QueryBodies::Scenery, false, "Wall", 0},
    {"DownOntoTheMeshSeam",
     {0.3f, 3, 0.3f},
     {0, -1, 0},
     0.05f,
     40,
     QueryBodies::Scenery,
     false,
     "Floor",
     2.95f},
    {"NothingBehind", {0, 1, 0}, {-1, 0, 0}, 0.25f, 10, QueryBodies::All, false, "", 0},
    {"ShortOfTheCharacter", {0, 1, 0}, {1, 0, 0}, 0.25f, 2, QueryBodies::All, false, "", 0},
};

// The first hit of the full list that the filter keeps: what the nearest-hit cast must match.
std::optional<RaycastHit> FirstListed(const Cast& c) {
  // Returning the first match gives the nearest only while the list runs from near to far. A hit
  // with no rigidbody is fixed scenery and is kept.
  for (const RaycastHit& h : Physics::SphereCastAll(c.origin, c.radius, c.direction, c.length, c.triggers))
    if (c.bodies == QueryBodies::All || !h.rigidbody || h.rigidbody->isKinematic()) return h;
  return std::nullopt;
}

}  // namespace sphere_cast_test

class SphereCastTest : public EngineTest, public ::testing::WithParamInterface<sphere_cast_test::Cast> {};

TEST_P(SphereCastTest, FindsTheNearestWantedColliderAsTheFullListDoes) {
  sphere_cast_test::BuildRow();
  const sphere_cast_test::Cast& c = GetParam();
  RaycastHit hit;
  const bool found =
      Physics::SphereCast(c.origin, c.radius, c.direction, hit, c.length, c.bodies, c.triggers);
  ASSERT_EQ(found, !c.expected.empty());
  const std::optional<RaycastHit> listed = sphere_cast_test::FirstListed(c);
  ASSERT_EQ(listed.has_value(), found);
  // A miss leaves no collider to read and no listed hit to dereference.
  if (!found) return;
  EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 0.05f);
  EXPECT_EQ(hit.collider, listed->collider);
  EXPECT_EQ(hit.rigidbody, listed->rigidbody);
  // Exact, unlike the tolerance above: both queries must report the same contact, not merely a
  // close one.
  EXPECT_EQ(hit.distance, listed->distance);
  EXPECT_EQ(hit.point, listed->point);
  EXPECT_EQ(hit.normal, listed->normal);
}

// The row's name becomes part of the test's name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Casts, SphereCastTest, ::testing::ValuesIn(sphere_cast_test::kCasts),
                         [](const auto& info) { return info.param.name; });

}  // namespace wr::test
