/*
 * Checks cubic curves that are looked up by distance travelled, then the component that places
 * such a curve in the world. Two small curves with known shapes serve as input: a straight line
 * with uneven handles and a symmetric bend. The curve tests need no engine and use plain TEST; the
 * component tests use the engine fixture, since they create objects.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/nav/BezierPath.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// The tolerance holds for each axis by itself. A failed check reports a line in this helper, not
// the caller's.
void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Straight along +Z, 3 long, with its handles bunched at the start: the parameter runs
// unevenly, so only a real arc-length table gives even distances.
BezierCurve UnevenLine() { return BezierCurve({{0, 0, 0}, {0, 0, 0.1f}, {0, 0, 0.2f}, {0, 0, 3}}); }

// One bend: B(0.5) = (a0 + 3 h1 + 3 h2 + a1) / 8 = (1.25, 0, 2.75), B'(0.5) along (1, 0, 1).
BezierCurve Bend() { return BezierCurve({{0, 0, 0}, {0, 0, 2}, {2, 0, 4}, {4, 0, 4}}); }

TEST(BezierCurveTest, DistancesFollowTheArcNotTheParameter) {
  BezierCurve line = UnevenLine();
  EXPECT_NEAR(line.length(), 3, 1e-3f);
  // Halfway by parameter lies at z = (0.3 + 0.6 + 3) / 8, about 0.49, whereas half the length is
  // 1.5; a lookup that mixed up the two would miss by a metre.
  for (float d : {0.f, 0.5f, 1.5f, 2.9f}) ExpectNear(line.PointAtDistance(d, EndOfPath::Stop), {0, 0, d});
}

TEST(BezierCurveTest, BendMatchesTheHandComputedCurve) {
  BezierCurve bend = Bend();
  // The chord from (0, 0, 0) to (4, 0, 4) is about 5.66 long and the control polygon about 6.83,
  // so the length must fall between them.
  EXPECT_GT(bend.length(), std::sqrt(32.f));         // longer than the chord...
  EXPECT_LT(bend.length(), 2 + std::sqrt(8.f) + 2);  // ...shorter than the control polygon
  ExpectNear(bend.Evaluate(0, 0.5f), {1.25f, 0, 2.75f});
  float mid = bend.ClosestDistance({1.25f, 0, 2.75f});
  EXPECT_NEAR(mid, bend.length() / 2, 0.01f) << "the bend is symmetric";
  ExpectNear(bend.PointAtDistance(mid, EndOfPath::Stop), {1.25f, 0, 2.75f}, 0.01f);
  Vec3 forward = bend.RotationAtDistance(mid, EndOfPath::Stop) * vec3::forward;
  ExpectNear(forward, glm::normalize(Vec3(1, 0, 1)), 0.01f);
  ExpectNear(bend.RotationAtDistance(mid, EndOfPath::Stop) * vec3::up, vec3::up, 0.01f);
  ExpectNear(bend.RotationAtDistance(0, EndOfPath::Stop) * vec3::forward, vec3::forward);
  // The last handle (2, 0, 4) leads to the end (4, 0, 4), so the curve leaves along +X.
  ExpectNear(bend.RotationAtDistance(bend.length(), EndOfPath::Stop) * vec3::forward, vec3::right);
  // A point off the curve maps to the curve point nearest it.
  EXPECT_NEAR(bend.ClosestDistance({-3, 0, -3}), 0, 1e-3f);
  EXPECT_NEAR(bend.ClosestDistance({9, 0, 4}), bend.length(), 1e-3f);
}

TEST(BezierCurveTest, EndRulesMapDistancesOntoThePath) {
  // The line is 3 long. Stop clamps: 4 gives 3. Loop wraps, also below zero: -1 gives 2. Reverse
  // runs back and forth with a period of 6: 4 gives 6 - 4 = 2, 6 is back at 0, and 7 gives 1.
  struct Case {
    float distance;
    EndOfPath rule;
    float expected;
  } cases[] = {
      {4, EndOfPath::Stop, 3},    {-1, EndOfPath::Stop, 0},    {1, EndOfPath::Stop, 1},
      {4, EndOfPath::Loop, 1},    {-1, EndOfPath::Loop, 2},    {7, EndOfPath::Loop, 1},
      {4, EndOfPath::Reverse, 2}, {-1, EndOfPath::Reverse, 1}, {7, EndOfPath::Reverse, 1},
      {6, EndOfPath::Reverse, 0},
  };
  BezierCurve line = UnevenLine();
  for (const Case& c : cases) {
    // The rule is checked alone first, then through the lookup that has to apply it.
    EXPECT_NEAR(BezierCurve::ApplyEnd(c.distance, 3, c.rule), c.expected, 1e-4f) << c.distance;
    ExpectNear(line.PointAtDistance(c.distance, c.rule), {0, 0, c.expected});
  }
}

TEST(BezierCurveTest, ThroughPointsPassesEveryAnchorAndClosesTheLoop) {
  std::vector<Vec3> square{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
  BezierCurve loop = BezierCurve::ThroughPoints(square, true);
  // Closing adds a segment from the last anchor back to the first: four anchors make four
  // segments, against three when open.
  EXPECT_EQ(loop.segmentCount(), 4);
  for (int i = 0; i < 4; ++i) ExpectNear(loop.Evaluate(i, 0), square[i]);
  ExpectNear(loop.Evaluate(3, 1), square[0]);
  ExpectNear(loop.PointAtDistance(loop.length(), EndOfPath::Loop), square[0]);
  BezierCurve open = BezierCurve::ThroughPoints(square, false);
  EXPECT_EQ(open.segmentCount(), 3);
  ExpectNear(open.PointAtDistance(open.length(), EndOfPath::Stop), square[3]);
}

using BezierPathTest = test::EngineTest;

TEST_F(BezierPathTest, LocalCurveMovesAndTurnsWithItsTransform) {
  GameObject* o = GameObject::Create("Path");
  auto* path = o->AddComponent<BezierPath>(UnevenLine());
  o->transform().SetPosition({10, 1, 0});
  o->transform().SetRotation(Euler(0, 90, 0));  // +Z now points along +X
  // Local (0, 0, 2) turns to (2, 0, 0), and adding the position (10, 1, 0) gives (12, 1, 0).
  ExpectNear(path->PointAtDistance(2, EndOfPath::Stop), {12, 1, 0});
  ExpectNear(path->RotationAtDistance(2, EndOfPath::Stop) * vec3::forward, vec3::right);
  // The query goes the other way, from world to curve: x = 11.5 is 1.5 along the path, and the 4
  // units of height do not change the nearest point.
  EXPECT_NEAR(path->ClosestDistance({11.5f, 5, 0}), 1.5f, 1e-3f);
  // In world space the points are used as they stand, so the object's pose no longer matters.
  path->space = BezierPath::Space::World;
  ExpectNear(path->PointAtDistance(2, EndOfPath::Stop), {0, 0, 2});
}

TEST_F(BezierPathTest, ChangeNoticeReachesCurrentListenersOnly) {
  auto* path = GameObject::Create("Path")->AddComponent<BezierPath>(UnevenLine());
  int kept = 0, dropped = 0;
  float lengthSeen = 0;
  path->AddChangedListener([&] {
    ++kept;
    // Reads the path from inside the notice, so SetCurve must have stored the new curve before it
    // calls listeners.
    lengthSeen = path->length();
  });
  int id = path->AddChangedListener([&] { ++dropped; });
  // Removal goes by the id that adding returned, since the lambdas themselves cannot be compared.
  path->RemoveChangedListener(id);
  path->SetCurve(Bend());
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 0);
  EXPECT_FLOAT_EQ(lengthSeen, Bend().length()) << "listeners see the new curve";
}

}  // namespace
}  // namespace wr
