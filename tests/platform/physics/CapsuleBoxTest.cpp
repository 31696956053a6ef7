// The closed-form capsule-box contact must give what Bullet's general GJK search gives for the
// same shapes, or characters would stand, slide and bump differently on box pieces.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/CapsuleBoxCollision.h"

namespace wr::test {
namespace {

struct CapsuleBoxCase {
  const char* name;
  btVector3 capsuleAt;
  btQuaternion capsuleTurn;
  btVector3 boxHalf;
  btVector3 boxAt;
  btQuaternion boxTurn;
};

btQuaternion Turn(btVector3 axis, btScalar degrees) { return {axis.normalized(), btRadians(degrees)}; }
const btQuaternion kUpright = btQuaternion::getIdentity();

btScalar DistanceToCore(const btVector3& p, const btBoxShape& box, const btTransform& pose) {
  const btVector3 local = pose.invXform(p), half = box.getHalfExtentsWithoutMargin();
  btVector3 outside;
  for (int i = 0; i < 3; ++i) outside[i] = std::max<btScalar>(0, btFabs(local[i]) - half[i]);
  return outside.length();
}

btScalar DistanceToSegment(const btVector3& p, const btCapsuleShape& capsule, const btTransform& pose) {
  const btVector3 local = pose.invXform(p);
  const btScalar h = capsule.getHalfHeight();
  return (local - btVector3(0, std::clamp(local.y(), -h, h), 0)).length();
}

class CapsuleBoxAgreesWithGjk : public ::testing::TestWithParam<CapsuleBoxCase> {};

TEST_P(CapsuleBoxAgreesWithGjk, SameDistanceNormalAndPoint) {
  const CapsuleBoxCase& c = GetParam();
  btCapsuleShape capsule(0.4f, 0.8f);  // a character's
  btBoxShape box(c.boxHalf);
  box.setMargin(0.04f);
  const btTransform capsulePose(c.capsuleTurn, c.capsuleAt), boxPose(c.boxTurn, c.boxAt);

  const CapsuleBoxContact ours = ClosestCapsuleBox(capsule, capsulePose, box, boxPose);

  // GJK between the cores (a segment and the box inside its margin), as Bullet's narrow phase.
  btGjkEpaSolver2::sResults gjk;
  ASSERT_TRUE(btGjkEpaSolver2::Distance(&box, boxPose, &capsule, capsulePose, btVector3(0, 1, 0), gjk))
      << "the cases keep the cores apart";
  const btScalar margins = capsule.getRadius() + box.getMargin();
  EXPECT_NEAR(ours.distance, gjk.distance - margins, 1e-3f);
  const btVector3 outward = (gjk.witnesses[1] - gjk.witnesses[0]).normalized();
  EXPECT_GT(ours.normalOnBox.dot(outward), 0.999f);
  // Where a side lies along a face the nearest points are many; ours must be a pair of them:
  // one on the box's surface, the other `distance` along the normal on the capsule's.
  EXPECT_NEAR(DistanceToCore(ours.pointOnBox, box, boxPose), box.getMargin(), 1e-3f);
  EXPECT_NEAR(DistanceToSegment(ours.pointOnBox + ours.normalOnBox * ours.distance, capsule, capsulePose),
              capsule.getRadius(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, CapsuleBoxAgreesWithGjk,
    ::testing::Values(
        CapsuleBoxCase{"StandingOnAFloor", {1, 0.82f, 2}, kUpright, {10, 0.5f, 10}, {0, -0.5f, 0}, kUpright},
        CapsuleBoxCase{
            "SunkIntoTheMargins", {0, 0.78f, 0}, kUpright, {10, 0.5f, 10}, {0, -0.5f, 0}, kUpright},
        CapsuleBoxCase{"AgainstAWall", {-0.6f, 1, 0.3f}, kUpright, {0.3f, 1, 3}, {0.2f, 1, 0}, kUpright},
        CapsuleBoxCase{"PastACornerOfATurnedBox",
                       {2.1f, 0.9f, 1.7f},
                       kUpright,
                       {1, 0.5f, 1},
                       {0, 0.5f, 0},
                       Turn({0, 1, 0}, 30)},
        CapsuleBoxCase{
            "TiltedOverAnEdge", {1.3f, 1.2f, 0}, Turn({0, 0, 1}, 50), {1, 0.5f, 1}, {0, 0, 0}, kUpright},
        CapsuleBoxCase{"LyingAcrossATiltedRamp",
                       {0, 1.4f, 0},
                       Turn({1, 0, 0}, 90),
                       {2, 0.2f, 4},
                       {0, 0, 0},
                       Turn({1, 0, 0}, 20)},
        CapsuleBoxCase{"AboveALimbFarFromAnyFace",
                       {3, 4, -2},
                       Turn({1, 1, 0}, 35),
                       {0.5f, 0.5f, 0.5f},
                       {0, 0, 0},
                       Turn({0, 1, 1}, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

struct SunkCase {
  const char* name;
  btVector3 capsuleAt;
  btVector3 expectedNormal;
  btScalar expectedDistance;
};

class CapsuleSunkInABox : public ::testing::TestWithParam<SunkCase> {};

// Past the margins the segment itself reaches into the box: the push goes out through the
// nearest face, as deep as the segment reaches past it.
TEST_P(CapsuleSunkInABox, PushedOutThroughTheNearestFace) {
  const SunkCase& c = GetParam();
  btCapsuleShape capsule(0.4f, 0.8f);
  btBoxShape box(btVector3(10, 0.5f, 10));
  box.setMargin(0.04f);
  const btTransform boxPose(kUpright, btVector3(0, -0.5f, 0));
  const CapsuleBoxContact contact =
      ClosestCapsuleBox(capsule, btTransform(kUpright, c.capsuleAt), box, boxPose);
  EXPECT_NEAR(contact.distance, c.expectedDistance, 1e-4f);
  EXPECT_GT(contact.normalOnBox.dot(c.expectedNormal), 0.9999f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CapsuleSunkInABox,
                         ::testing::Values(
                             // Feet 0.6 under the floor's top: the segment's end is 0.16 into the core
                             // (its top 0.04 under the floor's, inside the margin).
                             SunkCase{"FeetBelowTheTop", {0, 0.2f, 0}, {0, 1, 0}, -0.6f},
                             // As deep, but 0.06 inside the core's side: the side is the way out.
                             SunkCase{"NearTheSideEdge", {9.9f, 0.2f, 0}, {1, 0, 0}, -0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One pass of the closed-form algorithm over a pair, its points left in `manifold` (which the
// algorithm does not own, so it outlives it).
void CollideOnce(btCollisionDispatcher& dispatcher, CapsuleBoxCollisionAlgorithm::CreateFunc& create,
                 btPersistentManifold* manifold, const btCollisionObjectWrapper* first,
                 const btCollisionObjectWrapper* second) {
  btCollisionAlgorithmConstructionInfo ci(&dispatcher, 0);
  ci.m_manifold = manifold;
  btCollisionAlgorithm* algorithm = create.CreateCollisionAlgorithm(ci, first, second);
  btManifoldResult result(first, second);
  algorithm->processCollision(first, second, btDispatcherInfo(), &result);
  algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(algorithm);
}

// Bullet reads a point from the manifold's second body toward its first, whichever order the
// pair and the manifold come in: a capsule resting 0.005 over a floor must be pushed up. A limb
// that can tip over and stands on its end gets Bullet's own contact, which must face as well.
struct OrderCase {
  bool pairBoxFirst;
  bool manifoldBoxFirst;
  bool tippingLimb = false;
};
class CapsuleBoxManifoldOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CapsuleBoxManifoldOrder, PointFacesFromTheSecondBodyToTheFirst) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btCapsuleShape capsuleShape(0.4f, 0.8f);
  btBoxShape boxShape(btVector3(10, 0.5f, 10));
  boxShape.setMargin(0.04f);
  btRigidBody capsule(
      btRigidBody::btRigidBodyConstructionInfo(GetParam().tippingLimb ? 1 : 0, nullptr, &capsuleShape));
  btCollisionObject box;
  capsule.setWorldTransform(btTransform(kUpright, btVector3(0, 0.805f, 0)));
  box.setCollisionShape(&boxShape);
  box.setWorldTransform(btTransform(kUpright, btVector3(0, -0.5f, 0)));
  btCollisionObjectWrapper capsuleWrap(nullptr, &capsuleShape, &capsule, capsule.getWorldTransform(), -1, -1);
  btCollisionObjectWrapper boxWrap(nullptr, &boxShape, &box, box.getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper* first = GetParam().pairBoxFirst ? &boxWrap : &capsuleWrap;
  const btCollisionObjectWrapper* second = GetParam().pairBoxFirst ? &capsuleWrap : &boxWrap;
  btPersistentManifold* manifold = GetParam().manifoldBoxFirst ? dispatcher.getNewManifold(&box, &capsule)
                                                               : dispatcher.getNewManifold(&capsule, &box);

  CapsuleBoxCollisionAlgorithm::CreateFunc create;
  create.m_swapped = GetParam().pairBoxFirst;
  create.tipping = config.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
  CollideOnce(dispatcher, create, manifold, first, second);

  ASSERT_EQ(manifold->getNumContacts(), 1);
  const btManifoldPoint& point = manifold->getContactPoint(0);
  const btVector3 up(0, 1, 0);
  const bool capsuleFirst = manifold->getBody0() == &capsule;
  EXPECT_NEAR(point.getDistance(), 0.005f, 1e-4f);
  EXPECT_GT(point.m_normalWorldOnB.dot(capsuleFirst ? up : -up), 0.999f);
  EXPECT_NEAR(point.getPositionWorldOnA().y(), capsuleFirst ? 0.005f : 0.f, 1e-4f);
  EXPECT_NEAR(point.getPositionWorldOnB().y(), capsuleFirst ? 0.f : 0.005f, 1e-4f);
  dispatcher.releaseManifold(manifold);
}

INSTANTIATE_TEST_SUITE_P(Orders, CapsuleBoxManifoldOrder,
                         ::testing::Values(OrderCase{false, false}, OrderCase{true, false},
                                           OrderCase{false, true}, OrderCase{true, true},
                                           OrderCase{false, false, true}, OrderCase{true, false, true},
                                           OrderCase{false, true, true}, OrderCase{true, true, true}));

// A pair the broadphase hands over may be only near: the capsule gets a point when its gap to
// the box is within the manifold's breaking threshold, wherever it lies, and none beyond.
struct NearCase {
  const char* name;
  btVector3 away;      // from the box's core, in the box's frame, to the capsule's nearest side
  btScalar gapFactor;  // the gap, in breaking thresholds
  int expectedPoints;
};
class CapsuleNearABox : public ::testing::TestWithParam<NearCase> {};

TEST_P(CapsuleNearABox, GetsAPointOnlyWithinTheBreakingThreshold) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btCapsuleShape capsuleShape(0.4f, 0.8f);
  btBoxShape boxShape(btVector3(1, 0.5f, 1));
  boxShape.setMargin(0.04f);
  btCollisionObject capsule, box;
  capsule.setCollisionShape(&capsuleShape);
  box.setCollisionShape(&boxShape);
  const btTransform boxPose(Turn({0, 1, 0}, 30), btVector3(2, 0.5f, -1));
  box.setWorldTransform(boxPose);
  btPersistentManifold* manifold = dispatcher.getNewManifold(&capsule, &box);
  const btScalar gap = GetParam().gapFactor * manifold->getContactBreakingThreshold();
  // The capsule's core end nearest the box sits on the far side of the margins and the gap.
  const btVector3 away = GetParam().away.normalized();
  const btVector3 core = boxShape.getHalfExtentsWithoutMargin();
  btVector3 corner;
  for (int i = 0; i < 3; ++i) corner[i] = away[i] > 0 ? core[i] : away[i] < 0 ? -core[i] : 0;
  const btScalar reach = capsuleShape.getRadius() + boxShape.getMargin() + gap;
  const btVector3 end = corner + away * reach;
  const btVector3 centre = end + btVector3(0, away.y() < 0 ? -0.4f : 0.4f, 0);
  capsule.setWorldTransform(btTransform(boxPose.getRotation(), boxPose(centre)));

  btCollisionObjectWrapper capsuleWrap(nullptr, &capsuleShape, &capsule, capsule.getWorldTransform(), -1, -1);
  btCollisionObjectWrapper boxWrap(nullptr, &boxShape, &box, box.getWorldTransform(), -1, -1);
  CapsuleBoxCollisionAlgorithm::CreateFunc create;
  CollideOnce(dispatcher, create, manifold, &capsuleWrap, &boxWrap);

  EXPECT_EQ(manifold->getNumContacts(), GetParam().expectedPoints);
  if (manifold->getNumContacts() > 0) {
    EXPECT_NEAR(manifold->getContactPoint(0).getDistance(), gap, 1e-4f);
  }
  dispatcher.releaseManifold(manifold);
}

INSTANTIATE_TEST_SUITE_P(Gaps, CapsuleNearABox,
                         ::testing::Values(NearCase{"JustOverTheTop", {0, 1, 0}, 0.8f, 1},
                                           NearCase{"JustUnderTheBottom", {0, -1, 0}, 0.8f, 1},
                                           NearCase{"JustBesideASide", {1, 0, 0}, 0.8f, 1},
                                           NearCase{"JustPastAnUpperCorner", {1, 1, 1}, 0.8f, 1},
                                           NearCase{"JustPastASideEdge", {-1, 0, 1}, 0.9f, 1},
                                           NearCase{"ClearOfTheTop", {0, 1, 0}, 1.5f, 0},
                                           NearCase{"ClearOfACorner", {1, 1, -1}, 1.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr::test
