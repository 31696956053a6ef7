/*
 * Checks the geometry of the library's built-in shapes and of their coarser versions. A table
 * pairs each shape's factory with its expected bounds, and the parameterised tests run on each
 * row: valid indices, unit normals, size, outward winding and sharing of equal meshes. The plain
 * tests after it cover what differs between shapes, namely how long the chain of coarser()
 * versions is, the rounding radius, the limit on rounding and the flat sides of the hexagonal
 * prism.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/MeshLibrary.h"

namespace wr {
namespace {

struct ShapeCase {
  std::string name;
  std::function<std::shared_ptr<const Mesh>()> make;
  Vec3 min, max;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShapeCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class MeshShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapes, TrianglesIndexValidVerticesWithUnitNormals) {
  auto mesh = GetParam().make();
  ASSERT_GT(mesh->vertices().size(), 3u);
  ASSERT_EQ(mesh->indices().size() % 3, 0u);
  ASSERT_GT(mesh->triangleCount(), 0);
  // An assertion that stops the test, because an index past the end makes the mesh unusable for
  // drawing.
  for (std::uint32_t i : mesh->indices()) ASSERT_LT(i, mesh->vertices().size());
  for (const MeshVertex& v : mesh->vertices()) EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
}

TEST_P(MeshShapes, BoundsMatchTheShapesSize) {
  auto mesh = GetParam().make();
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(mesh->boundsMin()[a], GetParam().min[a], 1e-3f) << "axis " << a;
    EXPECT_NEAR(mesh->boundsMax()[a], GetParam().max[a], 1e-3f) << "axis " << a;
  }
}

// Front faces must face outward: the renderer culls by winding.
TEST_P(MeshShapes, TrianglesWindOutwardAlongTheirNormals) {
  auto mesh = GetParam().make();
  const auto& v = mesh->vertices();
  const auto& idx = mesh->indices();
  // The cross product of two edges points to the side from which a triangle is seen as
  // counter-clockwise. Its dot product with the summed vertex normals must be strictly positive,
  // so a triangle of zero area fails as well as one wound the wrong way.
  for (std::size_t t = 0; t < idx.size(); t += 3) {
    const MeshVertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.f) << "triangle " << t / 3;
  }
}

TEST_P(MeshShapes, SameParametersShareOneMesh) {
  // Both returned pointers live until the end of the statement, so equal addresses mean one shared
  // mesh and not a freed address used again.
  EXPECT_EQ(GetParam().make().get(), GetParam().make().get());
}

const Vec3 kHalf{0.5f, 0.5f, 0.5f};

// The bounds follow from the parameters. The torus reaches 1 + 0.25 = 1.25 sideways and 0.25 up,
// and the capsule's height of 2 includes its caps, giving -1 to 1. The prism has corners on the x
// axis at 0.5, so its flat sides lie at 0.5 * sqrt(3) / 2 = 0.4330 along z. The last argument
// names each test after its row, so row names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Library, MeshShapes,
    ::testing::Values(
        ShapeCase{"Box", [] { return MeshLibrary::Box(); }, -kHalf, kHalf},
        ShapeCase{"RoundedBox",
                  [] {
                    return MeshLibrary::RoundedBox({2, 1, 3}, 0.2f);
                  },
                  {-1, -0.5f, -1.5f},
                  {1, 0.5f, 1.5f}},
        ShapeCase{"Sphere", [] { return MeshLibrary::Sphere(); }, -kHalf, kHalf},
        ShapeCase{
            "Capsule", [] { return MeshLibrary::Capsule(0.5f, 2); }, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        ShapeCase{"Cylinder", [] { return MeshLibrary::Cylinder(); }, -kHalf, kHalf},
        ShapeCase{"Cone", [] { return MeshLibrary::Cone(); }, -kHalf, kHalf},
        ShapeCase{"HexPrism",
                  [] { return MeshLibrary::HexPrism(); },
                  {-0.5f, -0.5f, -0.4330f},
                  {0.5f, 0.5f, 0.4330f}},
        ShapeCase{"Torus",
                  [] { return MeshLibrary::Torus(1, 0.25f); },
                  {-1.25f, -0.25f, -1.25f},
                  {1.25f, 0.25f, 1.25f}},
        ShapeCase{"Plane", [] { return MeshLibrary::Plane(); }, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
        // The coarse versions drawn far away and in shadows are whole shapes of the same size.
        ShapeCase{"CoarseRoundedBox",
                  [] {
                    return MeshLibrary::RoundedBox({2, 1, 3}, 0.2f)->coarser();
                  },
                  {-1, -0.5f, -1.5f},
                  {1, 0.5f, 1.5f}},
        ShapeCase{"CoarseSphere", [] { return MeshLibrary::Sphere()->coarser(); }, -kHalf, kHalf},
        ShapeCase{"CoarseCapsule",
                  [] { return MeshLibrary::Capsule(0.5f, 2)->coarser(); },
                  {-0.5f, -1, -0.5f},
                  {0.5f, 1, 0.5f}},
        ShapeCase{"CoarseCylinder", [] { return MeshLibrary::Cylinder()->coarser(); }, -kHalf, kHalf},
        ShapeCase{"CoarseCone", [] { return MeshLibrary::Cone()->coarser(); }, -kHalf, kHalf},
        ShapeCase{"CoarseTorus",
                  [] { return MeshLibrary::Torus(1, 0.25f)->coarser(); },
                  {-1.25f, -0.25f, -1.25f},
                  {1.25f, 0.25f, 1.25f}}),
    [](const auto& info) { return info.param.name; });

TEST(MeshLibrary, RoundShapesHaveACoarseVersionOfAtMostTwoThirdsTheTrianglesAndFlatOnesNone) {
  for (const auto& mesh :
       {MeshLibrary::RoundedBox({2, 1, 3}, 0.2f), MeshLibrary::Sphere(), MeshLibrary::Capsule(0.5f, 2),
        MeshLibrary::Cylinder(), MeshLibrary::Cone(), MeshLibrary::Torus(1, 0.25f)}) {
    ASSERT_NE(mesh->coarser(), nullptr) << mesh->key();
    // Cross-multiplied to stay in whole numbers: coarse / full <= 2 / 3 without a division that
    // would round.
    EXPECT_LE(3 * mesh->coarser()->triangleCount(), 2 * mesh->triangleCount()) << mesh->key();
  }
  // The rounded box is absent here because it has a second coarser step, which the next test
  // checks.
  for (const auto& mesh : {MeshLibrary::Sphere(), MeshLibrary::Capsule(0.5f, 2), MeshLibrary::Cylinder(),
                           MeshLibrary::Cone(), MeshLibrary::Torus(1, 0.25f)})
    EXPECT_EQ(mesh->coarser()->coarser(), nullptr) << mesh->key();
  for (const auto& mesh : {MeshLibrary::Box(), MeshLibrary::HexPrism(), MeshLibrary::Plane()})
    EXPECT_EQ(mesh->coarser(), nullptr) << mesh->key();
}

TEST(MeshLibrary, ARoundedBoxsCoarsestVersionIsASharpBoxThroughTheMiddleOfItsEdges) {
  const auto& sharp = MeshLibrary::RoundedBox({2, 1, 3}, 0.2f)->coarser()->coarser();
  ASSERT_NE(sharp, nullptr);
  EXPECT_EQ(sharp->triangleCount(), 12);
  EXPECT_EQ(sharp->coarser(), nullptr);
  // The middle of a quarter-round edge of radius r lies r * (1 - sqrt(0.5)) inside each of the two
  // faces it joins. For r = 0.2 that is about 0.0586, so the sharp box ends near x = 0.9414, y =
  // 0.4414 and z = -1.4414.
  const float inset = 0.2f * (1 - std::sqrt(0.5f));
  EXPECT_NEAR(sharp->boundsMax().x, 1 - inset, 1e-4f);
  EXPECT_NEAR(sharp->boundsMax().y, 0.5f - inset, 1e-4f);
  EXPECT_NEAR(sharp->boundsMin().z, -1.5f + inset, 1e-4f);
}

TEST(MeshLibrary, ARoundedBoxsDetailFollowsItsEdgesRoundingAndOtherShapesTheirSize) {
  EXPECT_FLOAT_EQ(MeshLibrary::RoundedBox({2, 1, 3}, 0.2f)->roundingRadius(), 0.2f);
  // The asked radius of 5 is cut to half the shortest side, 0.2 / 2 = 0.1.
  EXPECT_FLOAT_EQ(MeshLibrary::RoundedBox({1, 0.2f, 1}, 5)->roundingRadius(), 0.1f);  // kept to the box
  // A shape without rounded edges reports half the diagonal of its bounds: about 0.866 for the
  // unit sphere and 1.225 for the capsule.
  EXPECT_NEAR(MeshLibrary::Sphere()->roundingRadius(), glm::length(Vec3(0.5f)), 1e-4f);
  EXPECT_NEAR(MeshLibrary::Capsule(0.5f, 2)->roundingRadius(), glm::length(Vec3(0.5f, 1, 0.5f)), 1e-4f);
}

TEST(MeshLibrary, DifferentParametersGiveDifferentMeshes) {
  EXPECT_NE(MeshLibrary::Capsule(0.5f, 2).get(), MeshLibrary::Capsule(0.4f, 2).get());
  EXPECT_NE(MeshLibrary::RoundedBox({1, 1, 1}, 0.1f).get(), MeshLibrary::RoundedBox({1, 1, 1}, 0.2f).get());
}

TEST(MeshLibrary, RoundingLargerThanTheBoxIsKeptToHalfItsSide) {
  auto mesh = MeshLibrary::RoundedBox({1, 0.2f, 1}, 5);
  // The limit affects the radius and not the box: y still reaches 0.2 / 2 and x still reaches 1 /
  // 2.
  EXPECT_NEAR(mesh->boundsMax().y, 0.1f, 1e-4f);
  EXPECT_NEAR(mesh->boundsMax().x, 0.5f, 1e-4f);
}

TEST(MeshLibrary, HexPrismSidesAreFlat) {
  // Faceted: every side vertex's normal is horizontal and one of six directions.
  auto mesh = MeshLibrary::HexPrism();
  for (const MeshVertex& v : mesh->vertices()) {
    // Skips the top and bottom caps, whose normals point along y.
    if (std::abs(v.normal.y) > 0.5f) continue;
    const float angle = glm::degrees(std::atan2(v.normal.z, v.normal.x));
    // Flat sides face 30, 90, 150 degrees and so on, which become whole numbers here: 90 gives 1,
    // -30 gives -1. A normal smoothed across the corner at 0 degrees would give -0.5 and fail.
    const float sector = (angle - 30) / 60;
    EXPECT_NEAR(sector, std::round(sector), 1e-3f);
  }
}

}  // namespace
}  // namespace wr
