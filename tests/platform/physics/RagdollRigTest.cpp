#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RagdollRig.h"

namespace wr::test {
namespace {

class RagdollRigTest : public EngineTest {
 protected:
  // A bean: a character capsule with a model of body, head, arms and legs under it.
  RagdollRig* MakeBean(Vec3 feet, bool withBody = true) {
    GameObject* root = MakeObject("Bean", feet, "Player");
    GameObject* model = GameObject::Create("Model", &root->transform());
    auto bone = [](GameObject* parent, const char* name, Vec3 local) {
      GameObject* b = GameObject::Create(name, &parent->transform());
      b->transform().SetLocalPosition(local);
      return b;
    };
    GameObject* body = bone(model, "Body", {0, 0.8f, 0});
    bone(body, "Head", {0, 0.7f, 0});
    bone(body, "ArmL", {-0.45f, 0.1f, 0});
    bone(body, "ArmR", {0.45f, 0.1f, 0});
    bone(body, "LegL", {-0.15f, -0.55f, 0});
    bone(body, "LegR", {0.15f, -0.55f, 0});
    if (withBody) {
      auto* capsule = root->AddComponent<CapsuleCollider>(0.4f, 1.6f);
      capsule->SetCenter({0, 0.8f, 0});
      capsule->friction = 0.05f;
      root->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    }
    std::vector<RagdollRig::Limb> limbs = {
        {"Body", "", 0.35f, 1.f, 2},
        {"Body/Head", "Body", 0.25f, 0.5f, 1},
        {"Body/ArmL", "Body", 0.1f, 0.5f, 0.5f},
        {"Body/ArmR", "Body", 0.1f, 0.5f, 0.5f},
        {"Body/LegL", "Body", 0.12f, 0.4f, 0.5f, {0, 0, 0}, true},
        {"Body/LegR", "Body", 0.12f, 0.4f, 0.5f, {0, 0, 0}, true},
    };
    return model->AddComponent<RagdollRig>(limbs);
  }
  Transform& Head(RagdollRig* rig) { return *rig->transform().Find("Body/Head"); }

  void SetUp() override {
    EngineTest::SetUp();
    MakeStaticBox("Floor", {0, -0.5f, 0}, {40, 1, 40}, false, "Ground");
  }
};

class LimpTest : public RagdollRigTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LimpTest, ActiveLimbsFallAndDisabledHandsTheBonesBack) {
  RagdollRig* rig = MakeBean({0, 0, 0}, GetParam());
  Frames(10);
  float headBefore = Head(rig).position().y;
  rig->SetMode(RagdollMode::Active);
  Frames(120);
  EXPECT_LT(Head(rig).position().y, headBefore - 0.6f) << "the head goes down with the limp body";
  EXPECT_GT(Head(rig).position().y, 0.1f) << "and stays above the floor";
  EXPECT_LT(rig->pelvisPosition().y, 0.6f);
  EXPECT_LT(glm::length(Horizontal(rig->pelvisPosition())), 1.5f) << "no limb flies off";
  if (GetParam()) {
    Transform& bean = rig->transform().parent()->gameObject().transform();
    EXPECT_NEAR(glm::dot(bean.up(), vec3::up), 1, 1e-4f) << "the character body stays upright";
    EXPECT_LT(glm::length(Horizontal(bean.position())), 0.5f);
  }
  rig->SetMode(RagdollMode::Disabled);
  EXPECT_EQ(Head(rig).localPosition(), Vec3(0, 0.7f, 0));
  EXPECT_NEAR(rig->pelvisPosition().y, 0.8f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBody, LimpTest, ::testing::Bool());

TEST_F(RagdollRigTest, PushedCharacterCarriesItsRagdoll) {
  RagdollRig* rig = MakeBean({0, 0, 0});
  auto* rb = rig->GetComponentInParent<Rigidbody>();
  rb->SetDrag(1);
  Frames(10);
  rig->SetMode(RagdollMode::Active);
  rb->AddForce({300, 0, 0});
  Frames(60);
  float x = rb->transform().position().x;
  EXPECT_GT(x, 1.f);
  EXPECT_NEAR(rig->pelvisPosition().x, x, 1.f);
  rb->transform().SetPosition({20, 3, 5});  // respawn while limp
  Frames(10);
  EXPECT_LT(glm::distance(Horizontal(rig->pelvisPosition()), Vec3(20, 0, 5)), 1.5f);
}

// Broadphase pairs of a limb with another limb or with a character body.
int LimbPairs() {
  auto kind = [](const btBroadphaseProxy* p) {
    return static_cast<PhysicsObjectKind>(
        static_cast<const btCollisionObject*>(p->m_clientObject)->getUserIndex());
  };
  btOverlappingPairCache* cache = PhysicsWorld::Get().dynamics().getPairCache();
  int count = 0;
  for (int i = 0; i < cache->getNumOverlappingPairs(); ++i) {
    const btBroadphasePair& pair = cache->getOverlappingPairArray()[i];
    PhysicsObjectKind a = kind(pair.m_pProxy0), b = kind(pair.m_pProxy1);
    if (a == PhysicsObjectKind::Static || b == PhysicsObjectKind::Static) continue;
    if (a == PhysicsObjectKind::Limb || b == PhysicsObjectKind::Limb) ++count;
  }
  return count;
}

TEST_F(RagdollRigTest, LimbsPairOnlyWithOtherRagdollsAndBodies) {
  RagdollRig* alone = MakeBean({0, 0, 0});
  alone->SetMode(RagdollMode::Active);
  Frames(2);
  EXPECT_EQ(LimbPairs(), 0) << "a ragdoll's limbs never meet each other or their own character";
  MakeBean({0.6f, 0, 0})->SetMode(RagdollMode::Active);
  Frames(2);
  EXPECT_GT(LimbPairs(), 0) << "but they do meet a neighbour's";
}

TEST_P(LimpTest, ThrownRagdollDoesNotPassThroughAThinWall) {
  MakeStaticBox("Wall", {2, 1, 0}, {0.05f, 6, 6});
  RagdollRig* rig = MakeBean({0, 0, 0}, GetParam());
  Frames(2);
  rig->SetMode(RagdollMode::Active);
  if (Rigidbody* rb = rig->GetComponentInParent<Rigidbody>()) rb->SetVelocity({30, 0, 0});
  rig->AddForce({7500, 0, 0});  // 30 units a second: more than an arm's width each step
  Frames(30);
  for (const char* bone : {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Body/LegL", "Body/LegR"})
    EXPECT_LT(rig->transform().Find(bone)->position().x, 2.f) << bone;
}

// Where each joint sits, as a point fixed in the child bone and the same point fixed in the
// parent bone: apart only as far as the joint stretches.
struct JointEnds {
  Transform* child;
  Transform* parent;
  Vec3 inChild, inParent;
};

// The joint is at the end of the limb's axis nearest its parent (the rest pose is straight).
JointEnds JointOf(RagdollRig& rig, const char* limb, float halfHeight) {
  JointEnds j{rig.transform().Find(limb), rig.transform().Find("Body"), {}, {}};
  const float towardParent = j.child->InverseTransformPoint(j.parent->position()).y;
  j.inChild = Vec3(0, towardParent > 0 ? halfHeight : -halfHeight, 0);
  j.inParent = j.parent->InverseTransformPoint(j.child->TransformPoint(j.inChild));
  return j;
}

TEST_P(LimpTest, ThrownRagdollKeepsItsLimbsJoined) {
  RagdollRig* rig = MakeBean({0, 0, 0}, GetParam());
  Frames(2);
  rig->SetMode(RagdollMode::Active);
  // Half heights of the limbs' capsules (without their caps), as MakeBean gives them.
  const std::vector<JointEnds> joints = {JointOf(*rig, "Body/Head", 0), JointOf(*rig, "Body/ArmL", 0.15f),
                                         JointOf(*rig, "Body/ArmR", 0.15f), JointOf(*rig, "Body/LegL", 0.08f),
                                         JointOf(*rig, "Body/LegR", 0.08f)};
  if (Rigidbody* rb = rig->GetComponentInParent<Rigidbody>()) rb->SetVelocity({8, 4, 0});
  rig->AddForce({1500, 1000, 0});  // flung up and away: it tumbles and lands on the floor
  float worst = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    for (const JointEnds& j : joints)
      worst = std::max(
          worst, glm::distance(j.child->TransformPoint(j.inChild), j.parent->TransformPoint(j.inParent)));
  }
  EXPECT_LT(worst, 0.1f) << "a limb stays on its joint, apart by less than its own thickness";
}

// How far a limb has bent away from its rest pose on its parent: the swing of its axis (its
// bone's Y) and the twist about it, both in radians.
struct LimbBend {
  float swing, twist;
};

struct LimbRest {
  Transform* child;
  Transform* parent;
  Vec3 axis, side;  // the child's Y and X axes at rest, in the parent's frame

  LimbBend Now() const {
    const Vec3 restAxis = parent->TransformDirection(axis), restSide = parent->TransformDirection(side);
    const Vec3 childAxis = child->up(), childSide = child->right();
    const float c = std::clamp(glm::dot(restAxis, childAxis), -1.f, 1.f);
    // The rest side carried along the shortest turn of the axis, against the side it has.
    const Vec3 k = glm::cross(restAxis, childAxis);
    const Vec3 carried = restSide * c + glm::cross(k, restSide) + k * (glm::dot(k, restSide) / (1 + c));
    return {std::acos(c),
            std::atan2(glm::dot(glm::cross(carried, childSide), childAxis), glm::dot(carried, childSide))};
  }
};

TEST_P(LimpTest, ThrownRagdollBendsItsLimbsOnlySoFar) {
  RagdollRig* rig = MakeBean({0, 0, 0}, GetParam());
  Frames(2);
  rig->SetMode(RagdollMode::Active);
  Transform* body = rig->transform().Find("Body");
  std::vector<LimbRest> limbs;  // the cone joints: head and arms (the legs are hinges)
  for (const char* name : {"Body/Head", "Body/ArmL", "Body/ArmR"}) {
    Transform* limb = rig->transform().Find(name);
    limbs.push_back({limb, body, body->InverseTransformDirection(limb->up()),
                     body->InverseTransformDirection(limb->right())});
  }
  if (Rigidbody* rb = rig->GetComponentInParent<Rigidbody>()) rb->SetVelocity({8, 4, 0});
  rig->AddForce({1500, 1000, 0});
  LimbBend worst{0, 0};
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    for (const LimbRest& limb : limbs) {
      const LimbBend b = limb.Now();
      worst = {std::max(worst.swing, b.swing), std::max(worst.twist, std::abs(b.twist))};
    }
  }
  // The joints allow a swing of a third of a half turn and a twist of a quarter; a limit
  // is made up over a few steps, so a hard landing may pass it briefly.
  constexpr float kOvershoot = 0.3f;
  EXPECT_LT(worst.swing, glm::pi<float>() / 3 + kOvershoot);
  EXPECT_LT(worst.twist, glm::pi<float>() / 4 + kOvershoot);
  EXPECT_GT(worst.swing, 0.1f) << "the limbs do swing";
}

TEST_F(RagdollRigTest, KinematicLimbsFollowThePoseAndStopOthers) {
  RagdollRig* rig = MakeBean({0, 0, 0});
  Rigidbody* bean = rig->GetComponentInParent<Rigidbody>();
  Rigidbody* box = MakeBoxBody("Box", {0, 4, 0}, {0.3f, 0.3f, 0.3f});
  rig->SetMode(RagdollMode::Kinematic);
  Frames(120);
  // The head's top is at 1.75, above the capsule's 1.6.
  EXPECT_NEAR(box->transform().position().y, 1.9f, 0.05f);
  EXPECT_LT(glm::length(bean->velocity()), 0.05f) << "its own limbs do not shove the character";
  EXPECT_LT(glm::length(bean->transform().position()), 0.05f);
  rig->SetMode(RagdollMode::Disabled);
  Frames(60);
  EXPECT_NEAR(box->transform().position().y, 1.75f, 0.05f) << "without limbs it lands on the capsule";
}

using Action = std::function<void(RagdollRig*)>;
struct SwitchCase {
  const char* name;
  std::vector<Action> actions;
  RagdollMode finalMode;
};
class ModeSwitchTest : public RagdollRigTest, public ::testing::WithParamInterface<SwitchCase> {};

Action To(RagdollMode m) {
  return [m](RagdollRig* r) { r->SetMode(m); };
}
Action SetActive(bool on) {
  return [on](RagdollRig* r) { r->transform().root()->gameObject().SetActive(on); };
}

TEST_P(ModeSwitchTest, AnySequenceOfSwitchesKeepsTheRigSound) {
  RagdollRig* rig = MakeBean({0, 0, 0});
  for (const Action& a : GetParam().actions) {
    a(rig);
    Frames(15);
  }
  EXPECT_EQ(rig->mode(), GetParam().finalMode);
  float y = rig->pelvisPosition().y;
  EXPECT_TRUE(y > 0 && y < 2) << y;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ModeSwitchTest,
    ::testing::Values(
        SwitchCase{"AllModes",
                   {To(RagdollMode::Active), To(RagdollMode::Kinematic), To(RagdollMode::Disabled),
                    To(RagdollMode::Active), To(RagdollMode::Disabled)},
                   RagdollMode::Disabled},
        SwitchCase{"KinematicActiveKinematic",
                   {To(RagdollMode::Kinematic), To(RagdollMode::Active), To(RagdollMode::Kinematic)},
                   RagdollMode::Kinematic},
        SwitchCase{"HiddenWhileLimp",
                   {To(RagdollMode::Active), SetActive(false), SetActive(true)},
                   RagdollMode::Active},
        SwitchCase{"SwitchedWhileHidden",
                   {SetActive(false), To(RagdollMode::Active), SetActive(true)},
                   RagdollMode::Active}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RagdollRigTest, DestroyingTheCharacterWhileLimpIsSafe) {
  RagdollRig* rig = MakeBean({0, 0, 0});
  rig->SetMode(RagdollMode::Active);
  Frames(10);
  GameObject::Destroy(&rig->GetComponentInParent<Rigidbody>()->gameObject());
  Frames(10);
  EXPECT_EQ(GameObject::Find("Bean"), nullptr);
}

// Game code reads bones in its updates, between the physics step and the rig's late update.
struct LimbPoseWatcher : Component {
  RagdollRig* rig = nullptr;
  float worstGap = 0;
  int reads = 0;
  void Update(float) override {
    Transform* body = rig->transform().Find("Body");
    worstGap = std::max(worstGap, glm::distance(body->position(), rig->pelvisPosition()));
    ++reads;
  }
};

TEST_F(RagdollRigTest, LimpBonesShowTheLimbsWheneverRead) {
  RagdollRig* rig = MakeBean({0, 0, 0});
  rig->SetMode(RagdollMode::Active);
  auto* watcher = MakeObject("Watcher", {0, 0, 0})->AddComponent<LimbPoseWatcher>();
  watcher->rig = rig;
  Frames(30);  // falling, then lying
  EXPECT_GT(watcher->reads, 0);
  EXPECT_LT(watcher->worstGap, 1e-3f) << "the pelvis bone sits on the pelvis limb";
}

TEST_F(RagdollRigTest, RemovingALimpRigHandsTheBonesBack) {
  RagdollRig* rig = MakeBean({0, 0, 0});
  rig->SetMode(RagdollMode::Active);
  Frames(20);
  Transform& head = Head(rig);
  GameObject::Destroy(rig);
  Frames(2);
  EXPECT_EQ(head.localPosition(), Vec3(0, 0.7f, 0));
  EXPECT_GT(head.position().y, 1) << "the standing pose again";
}

TEST_F(RagdollRigTest, MissingBoneIsReportedAndSkipped) {
  GameObject* go = MakeObject("Odd", {0, 1, 0});
  auto* rig = go->AddComponent<RagdollRig>(std::vector<RagdollRig::Limb>{{"Nope", ""}});
  rig->SetMode(RagdollMode::Active);
  Frames(10);
  EXPECT_EQ(rig->pelvisPosition(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace wr::test
