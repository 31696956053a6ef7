#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace wr::test::catch_up_test {

class CatchUpTest : public EngineTest {};

constexpr Vec3 kHangerOffset{0, 3, 0};

bool OverlapFinds(Vec3 at, const Collider* c) {
  std::vector<Collider*> found = Physics::OverlapSphere(at, 0.3f);
  return std::find(found.begin(), found.end(), c) != found.end();
}

// A body the step moves sideways, upright and without gravity.
Rigidbody* MakeSlidingBody() {
  Rigidbody* body = MakeBoxBody("Slider", {0, 5, 0});
  body->SetUseGravity(false);
  body->SetFreezeRotation(true);
  body->SetVelocity({5, 0, 0});
  return body;
}

struct HangerCase {
  const char* name;
  // Hangs a collider kHangerOffset above the body's centre.
  std::function<Collider*(Rigidbody& body)> hang;
};

class CatchUpHangerTest : public CatchUpTest, public ::testing::WithParamInterface<HangerCase> {};

// Each query brings Bullet up to date with what moved since the last one; what hangs below a
// body the step moved moved with it, whether it is a part of the body or an object of its own.
TEST_P(CatchUpHangerTest, NextQueryFindsWhatHangsBelowAMovedBodyAtItsNewPlace) {
  Rigidbody* body = MakeSlidingBody();
  Collider* hanger = GetParam().hang(*body);
  const Vec3 start = body->transform().position() + kHangerOffset;
  ASSERT_TRUE(OverlapFinds(start, hanger));
  Frames(30);
  const Vec3 now = body->transform().position() + kHangerOffset;
  ASSERT_GT(now.x - start.x, 1.5f) << "the step moved the body";
  EXPECT_TRUE(OverlapFinds(now, hanger));
  EXPECT_FALSE(OverlapFinds(start, hanger));
}

Collider* HangBox(Rigidbody& body, bool trigger) {
  GameObject* child = GameObject::Create("Hanger", &body.transform());
  child->transform().SetLocalPosition(kHangerOffset);
  auto* box = child->AddComponent<BoxCollider>();
  box->SetTrigger(trigger);
  return box;
}

// A static box re-parented below the body after both entered the world keeps its own object.
Collider* ReparentStaticBox(Rigidbody& body) {
  BoxCollider* box = MakeStaticBox("Loose", {20, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  Physics::Raycast({20, 5, 0}, {0, -1, 0}, hit);  // both are in the world now
  box->transform().SetParent(&body.transform(), false);
  box->transform().SetLocalPosition(kHangerOffset);
  return box;
}

INSTANTIATE_TEST_SUITE_P(
    Hangers, CatchUpHangerTest,
    ::testing::Values(HangerCase{"TriggerOnAChild", [](Rigidbody& b) { return HangBox(b, true); }},
                      HangerCase{"PartOnAChild", [](Rigidbody& b) { return HangBox(b, false); }},
                      HangerCase{"StaticReparentedBelow", ReparentStaticBox}),
    [](const ::testing::TestParamInfo<HangerCase>& info) { return std::string(info.param.name); });

// The write-back leaves the body's own shape in step; code growing it right after a step must
// still be seen by the next query.
TEST_F(CatchUpTest, QueryRightAfterAStepSeesTheBodyRescaledByCode) {
  Rigidbody* body = MakeSlidingBody();
  Frames(10);
  const Vec3 centre = body->transform().position();
  RaycastHit hit;
  ASSERT_FALSE(Physics::Raycast(centre + Vec3(1.2f, 5, 0), {0, -1, 0}, hit)) << "beside the unit box";
  body->transform().SetLocalScale({3, 3, 3});
  ASSERT_TRUE(Physics::Raycast(centre + Vec3(1.2f, 5, 0), {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody, body);
  EXPECT_NEAR(hit.point.y, centre.y + 1.5f, 0.05f);
}

}  // namespace wr::test::catch_up_test
