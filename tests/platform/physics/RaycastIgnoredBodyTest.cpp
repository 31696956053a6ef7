/*
 * Checks that a downward ray can leave out one body and still report the nearest of the rest, on a
 * floor with two stacked crates.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace wr::test {

class RaycastIgnoredBodyTest : public EngineTest {};

// A crate on a floor, a second crate stacked on it: a ray down through the top crate.
TEST_F(RaycastIgnoredBodyTest, PassesThroughTheIgnoredBodyOnly) {
  BoxCollider* floor = MakeStaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  Rigidbody* lower = MakeBoxBody("Lower", {0, 0.5f, 0});
  Rigidbody* upper = MakeBoxBody("Upper", {0, 1.5f, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody, upper);
  ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit, 10, false, upper));
  EXPECT_EQ(hit.rigidbody, lower) << "the next body below still counts";
  // The lower crate's top is at 0.5 + 0.5 = 1, two below the ray's start at 3.
  EXPECT_NEAR(hit.distance, 2, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit, 10, false, lower));
  EXPECT_EQ(hit.rigidbody, upper) << "ignoring one body hides no other";
  // No frame runs before the next ray, so the query itself must pick up this move.
  lower->transform().SetPosition({5, 0.5f, 5});
  ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit, 10, false, upper));
  EXPECT_EQ(hit.collider, floor);
}

}  // namespace wr::test
