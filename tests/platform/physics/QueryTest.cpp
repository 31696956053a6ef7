/*
 * Checks what the physics queries report: sphere casts, raycasts, sphere overlaps, the collected
 * static triangles, and a collider's own bounds and closest point. Scenes are made of boxes,
 * capsules and meshes at round positions, so the expected distances can be worked out by hand. No
 * test here runs a frame: whatever was created, moved, scaled or hidden by code has to be visible
 * to the very next query. Casts leave triggers out unless asked, whereas the overlap includes them
 * unless told not to.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace wr::test {
namespace {

class QueryTest : public EngineTest {};

// Compares addresses, so it asks for this very collider and not for one that looks alike.
bool Contains(const std::vector<Collider*>& list, const Collider* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

TEST_F(QueryTest, SphereCastAllReturnsHitsNearestFirst) {
  // Made far to near, so the order cannot come from creation.
  BoxCollider* far = MakeStaticBox("Far", {9, 0, 0}, {1, 1, 1});
  BoxCollider* mid = MakeBoxBody("Mid", {6, 0, 0})->GetComponent<BoxCollider>();
  mid->attachedRigidbody()->SetUseGravity(false);
  BoxCollider* zone = MakeStaticBox("Zone", {4.5f, 0, 0}, {1, 1, 1}, true);
  BoxCollider* near = MakeStaticBox("Near", {3, 0, 0}, {1, 1, 1});
  // Its underside is at y = 2.5, out of reach of a sphere of radius 0.25 moving along y = 0, so it
  // must not add a fourth hit.
  MakeStaticBox("Aside", {6, 3, 0}, {1, 1, 1});

  auto hits = Physics::SphereCastAll({0, 0, 0}, 0.25f, {1, 0, 0}, 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, near);
  EXPECT_EQ(hits[1].collider, mid);
  EXPECT_EQ(hits[2].collider, far);
  // Distance is how far the sphere's centre travels, while the point lies on the surface hit. The
  // near face is at x = 2.5, so the centre stops at 2.5 - 0.25 = 2.25. The normal points back
  // against the cast.
  EXPECT_NEAR(hits[0].distance, 2.25f, 0.05f);
  EXPECT_NEAR(hits[0].point.x, 2.5f, 0.05f);
  EXPECT_NEAR(hits[0].normal.x, -1, 0.05f);
  EXPECT_EQ(hits[1].rigidbody, mid->attachedRigidbody());

  auto withTriggers = Physics::SphereCastAll({0, 0, 0}, 0.25f, {1, 0, 0}, 20, true);
  ASSERT_EQ(withTriggers.size(), 4u);
  // The zone's face is at x = 4, touched at 3.75, which places it between Near at 2.25 and Mid at
  // 5.25.
  EXPECT_EQ(withTriggers[1].collider, zone);
  // Within 4 units the zone would also be reached, at 3.75, but triggers are not asked for, so
  // only Near is left.
  EXPECT_EQ(Physics::SphereCastAll({0, 0, 0}, 0.25f, {1, 0, 0}, 4).size(), 1u) << "stops at max distance";
}

TEST_F(QueryTest, SphereCastCountsWhatItStartsInAtDistanceZero) {
  BoxCollider* around = MakeStaticBox("Around", {0, 0, 0}, {2, 2, 2});
  BoxCollider* ahead = MakeStaticBox("Ahead", {0, 0, 5}, {1, 1, 1});
  auto hits = Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 10);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, around);
  // Compared exactly: a start inside a collider gives a distance of zero, not a small or negative
  // number. It also sorts that collider ahead of the others.
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].collider, ahead);
}

// The cast starts inside the character it belongs to, as a camera or a bot looking ahead does.
TEST_F(QueryTest, SphereCastFromInsideACharacterStillSeesWhatLiesAhead) {
  Rigidbody* self = MakeCharacter("Self", {0, 0, 0});
  BoxCollider* wall = MakeStaticBox("Wall", {0, 1, 6}, {4, 4, 1});
  // The capsule spans y 0 to 1.6, so a start at y = 1 is inside it. The call does not say who is
  // casting, so a caller that wants only what lies ahead has to skip its own collider in the
  // result.
  auto hits = Physics::SphereCastAll({0, 1, 0}, 0.25f, {0, 0, 1}, 10);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, self->GetComponent<CapsuleCollider>());
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].collider, wall);
  // The wall's face is at z = 5.5, less the radius of 0.25.
  EXPECT_NEAR(hits[1].distance, 5.25f, 0.05f);
}

// Starting in one part of a body does not hide its other parts further along.
TEST_F(QueryTest, SphereCastStartingInOnePartOfABodyFindsItsOtherParts) {
  Rigidbody* body = MakeBoxBody("Cart", {0, 0, 0}, {2, 2, 2});
  body->SetKinematic(true);
  GameObject* tail = MakeObject("Tail", {0, 0, 5});
  // Parented before the box is added, so the tail's collider belongs to the cart's body from the
  // start.
  tail->transform().SetParent(&body->transform());
  auto* tailBox = tail->AddComponent<BoxCollider>(Vec3{1, 1, 1});
  auto hits = Physics::SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 10);
  // Both hits come from one Rigidbody, so hits must be kept per collider; keeping one per body
  // would lose the tail. Its face is at z = 4.5, which gives 4.25.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, body->GetComponent<BoxCollider>());
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].collider, tailBox);
  EXPECT_NEAR(hits[1].distance, 4.25f, 0.05f);
}

TEST_F(QueryTest, RaycastFindsTheNearestSolidCollider) {
  BoxCollider* floor = MakeStaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  // Lies between the ray's start and the floor, with its top at y = 2.5, so the default call has
  // to pass through it to report the floor.
  MakeStaticBox("Zone", {0, 2, 0}, {2, 1, 2}, true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.5f, 5, 0.5f}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, floor);
  EXPECT_NEAR(hit.point.y, 0, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
  EXPECT_NEAR(hit.distance, 5, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({0.5f, 5, 0.5f}, {0, -1, 0}, hit, 10, true));
  EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
  // The floor is 5 away, past the limit of 4. The zone is only 2.5 away but is left out as a
  // trigger.
  EXPECT_FALSE(Physics::Raycast({0.5f, 5, 0.5f}, {0, -1, 0}, hit, 4)) << "beyond max distance";
  EXPECT_FALSE(Physics::Raycast({0.5f, 5, 0.5f}, {0, 1, 0}, hit)) << "nothing above";
  // A static collider moved and scaled by code is found where it is now.
  floor->transform().SetPosition({0, -3, 0});
  // The box is 1 high, so scaled by 4 it reaches 2 above its centre: -3 + 2 = -1 is the new top.
  floor->transform().SetLocalScale({1, 4, 1});
  ASSERT_TRUE(Physics::Raycast({0.5f, 5, 0.5f}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, floor);
  EXPECT_NEAR(hit.point.y, -1, 1e-3f);
}

// Owes its transform a move, as an animator owes a bone its pose until someone reads it.
struct OwedMove : PoseSource {
  Transform* target = nullptr;
  Vec3 to{0, 0, 0};
  // Only records the move and marks it as due. The transform keeps its old position until
  // WritePose runs.
  void Owe(Transform& t, Vec3 at) {
    target = &t;
    to = at;
    Claim(t);
    SetPoseDue(true);
  }
  void WritePose() override { target->SetLocalPosition(to); }
};

TEST_F(QueryTest, QueriesSeeAPoseOwedSinceTheLastOne) {
  BoxCollider* block = MakeStaticBox("Block", {0, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  // Puts the block into the physics world at its old place first, so the later casts show an
  // update and not a first insertion.
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  OwedMove move;
  move.Owe(block->transform(), {4, 0, 0});
  ASSERT_TRUE(Physics::Raycast({4, 5, 0}, {0, -1, 0}, hit)) << "the move owed is made before the query";
  EXPECT_EQ(hit.collider, block);
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  // `move` is a local and the block outlives it, so the transform is detached while the source
  // still exists.
  block->transform().SetPoseSource(nullptr);
}

TEST_F(QueryTest, RaycastNamesTheChildColliderOfABody) {
  GameObject* root = MakeObject("Root", {0, 0, 0});
  GameObject* top = GameObject::Create("Top", &root->transform());
  top->transform().SetLocalPosition({0, 2, 0});
  auto* topBox = top->AddComponent<BoxCollider>();
  root->AddComponent<BoxCollider>();
  // Added last, when both colliders are already in place below it. The hit must name the child's
  // box but the root's body.
  root->AddComponent<Rigidbody>()->SetUseGravity(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, topBox);
  EXPECT_EQ(hit.rigidbody, root->GetComponent<Rigidbody>());
  // The child's box is 1 high around y = 2, so its top is at 2.5; the root's own box ends at 0.5
  // and is hidden beneath it.
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
}

TEST_F(QueryTest, OverlapSphereFindsActiveCollidersWithinReach) {
  BoxCollider* near = MakeStaticBox("Near", {1, 0, 0}, {1, 1, 1});
  // The lower cap is centred at (0, 0.4, 1.2), about 1.26 from the origin; less the radius of 0.4
  // that leaves 0.86, within the reach of 1.
  Rigidbody* bean = MakeCharacter("Bean", {0, 0, 1.2f});
  bean->SetUseGravity(false);
  BoxCollider* zone = MakeStaticBox("Zone", {-1, 0, 0}, {1, 1, 1}, true);
  MakeStaticBox("Far", {5, 0, 0}, {1, 1, 1});
  // Its face is only 0.5 away, so being inactive is the sole reason it is missing from the three
  // found.
  BoxCollider* hidden = MakeStaticBox("Hidden", {0, 0, -1}, {1, 1, 1});
  hidden->gameObject().SetActive(false);

  auto found = Physics::OverlapSphere({0, 0, 0}, 1);
  EXPECT_EQ(found.size(), 3u);
  EXPECT_TRUE(Contains(found, near));
  EXPECT_TRUE(Contains(found, bean->GetComponent<CapsuleCollider>()));
  EXPECT_TRUE(Contains(found, zone));
  EXPECT_FALSE(Contains(Physics::OverlapSphere({0, 0, 0}, 1, false), zone));
  bean->transform().SetPosition({0, 0, 3});  // moved by code, seen at once
  EXPECT_FALSE(Contains(Physics::OverlapSphere({0, 0, 0}, 1), bean->GetComponent<CapsuleCollider>()));
}

TEST_F(QueryTest, StaticTrianglesCoverEveryActiveStaticCollider) {
  MakeStaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  MakeObject("Ball", {5, 1, 0})->AddComponent<SphereCollider>(1.f);
  MakeStaticBox("Zone", {0, 2, 0}, {2, 1, 2}, true);  // triggers are not ground
  MakeBoxBody("Crate", {0, 5, 0});                    // neither are bodies
  // A single triangle with a scale that differs by axis, so a missed scale or offset shows up in
  // its vertices.
  GameObject* ramp = MakeObject("Ramp", {-5, 0, 0});
  ramp->transform().SetLocalScale({2, 1, 1});
  ramp->AddComponent<MeshCollider>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}, {1, 1, 0}},
                                   std::vector<unsigned>{0, 1, 2});

  std::vector<Vec3> v;
  std::vector<unsigned> idx;
  Physics::CollectStaticTriangles(v, idx);
  ASSERT_EQ(idx.size() % 3, 0u);
  ASSERT_GT(idx.size() / 3, 13u);  // 12 of the box, the ramp, and the ball's
  EXPECT_TRUE(std::all_of(idx.begin(), idx.end(), [&](unsigned i) { return i < v.size(); }));
  // The range runs from the floor's underside at -1 to the ball's top at 2. The zone reaches 2.5
  // and the crate starts at 4.5, so vertices of either would break it.
  EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](Vec3 p) { return p.y < 2.01f && p.y > -1.01f; }));
  // The floor's top faces up (counter-clockwise seen from above) and lies at y = 0.
  int upFacingAtTop = 0;
  bool rampScaled = false;
  for (std::size_t i = 0; i < idx.size(); i += 3) {
    Vec3 a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
    Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    // The three conditions pick out the floor's top, which is two triangles. The ramp is too steep
    // to count, with a normal of about 0.89 in y.
    if (n.y > 0.99f && std::abs(a.y) < 1e-4f && std::abs(a.x) <= 5.001f) ++upFacingAtTop;
    // The ramp's third vertex (1, 1, 0) is doubled in x and moved by -5, giving (-3, 1, 0).
    if (glm::distance(c, Vec3(-3, 1, 0)) < 1e-4f) rampScaled = true;
  }
  EXPECT_EQ(upFacingAtTop, 2);
  EXPECT_TRUE(rampScaled) << "mesh vertices are scaled and placed";
}

TEST_F(QueryTest, ClosestPointAndBoundsFollowShapeAndScale) {
  GameObject* go = MakeObject("Box", {1, 0, 0});
  go->transform().SetLocalScale({2, 2, 2});
  auto* box = go->AddComponent<BoxCollider>(Vec3(1, 1, 1));
  Vec3 mn, mx;
  box->GetBounds(mn, mx);
  // Size 1 at scale 2 is a box 2 wide around x = 1, so it runs from 0 to 2 in x and from -1 to 1
  // in y.
  EXPECT_NEAR(mn.x, 0, 1e-4f);
  EXPECT_NEAR(mx.y, 1, 1e-4f);
  Vec3 p = box->ClosestPoint({5, 0.5f, 0});
  // Only x lies outside the box and is pulled back to 2; y is already in range and is kept.
  EXPECT_NEAR(p.x, 2, 1e-4f);
  EXPECT_NEAR(p.y, 0.5f, 1e-4f);
  EXPECT_EQ(box->ClosestPoint({1.2f, 0, 0}), Vec3(1.2f, 0, 0)) << "a point inside is its own closest";
  auto* capsule = MakeObject("Capsule", {0, 0, 0})->AddComponent<CapsuleCollider>(0.5f, 2.f);
  Vec3 q = capsule->ClosestPoint({0, 10, 0});
  // The height of 2 includes the round caps, so the top is at 1. Were the caps added on top of it,
  // this would be 1.5.
  EXPECT_NEAR(q.y, 1, 1e-4f);
}

}  // namespace
}  // namespace wr::test
