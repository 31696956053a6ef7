/*
 * Plays the bean's animator on a bare tree of bones, with no mesh or physics, and checks which
 * state it is in, which events it fires and where the bones point. A test sets triggers, bools or
 * a layer weight, runs frames at 60 a second and reads the result. The event log sits on the same
 * object as the animator and keeps counting until its names are cleared, so a test that repeats an
 * action has to clear it between rounds.
 */
#include <algorithm>

#include "content/templates/BeanAnimation.h"
#include "platform/anim/AnimRig.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Parents must come before their children, because SetUp looks up the parent by path when it
// creates a bone.
const char* const kBones[] = {"Hips",           "Hips/Body", "Hips/Body/Head", "Hips/Body/ArmL",
                              "Hips/Body/ArmR", "Hips/LegL", "Hips/LegR"};

// A character's "Model" with the bean's bones, an event log and the bean animator.
class BeanAnimationTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    model = GameObject::Create("Model");
    for (const char* path : kBones) {
      std::string p = path;
      auto slash = p.rfind('/');
      Transform* parent =
          slash == std::string::npos ? &model->transform() : model->transform().Find(p.substr(0, slash));
      // "Hips/Body/ArmL" becomes "ArmL" under "Hips/Body". For "Hips" there is no slash, and npos
      // + 1 wraps to 0, so the whole name is kept.
      GameObject::Create(p.substr(slash + 1), parent);
    }
    log = model->AddComponent<test::EventLog>();
    animator = model->AddComponent<Animator>(BeanAnimatorController());
    Frames(1);
  }
  // The path must be one of the bones above, as the result is dereferenced unchecked.
  Transform& Bone(const char* path) { return *model->transform().Find(path); }
  // Frames until `event` arrives (at most `limit`); returns how many were run.
  int FramesUntil(const std::string& event, int limit) {
    // An event already in the log ends this after the first frame, so the awaited event must not
    // have fired before. Running out of frames gives -1, which fails the callers' checks.
    for (int n = 1; n <= limit; ++n) {
      Frames(1);
      if (log->Count(event) > 0) return n;
    }
    return -1;
  }

  GameObject* model = nullptr;
  test::EventLog* log = nullptr;
  Animator* animator = nullptr;
};

TEST_F(BeanAnimationTest, ClipsKeyOnlyTheBeansBones) {
  for (const std::string& bone : BeanAnimatorController()->bones())
    EXPECT_NE(std::find(std::begin(kBones), std::end(kBones), bone), std::end(kBones)) << bone;
}

TEST_F(BeanAnimationTest, JumpLandsOnceAtTheAirTimeOfTheJumpForce) {
  animator->SetTrigger("Jump");
  int frames = FramesUntil("OnGround", 120);
  // 200 * 0.02 / 1 = 4 u/s up, so 2 * 4 / 9.81 = 0.815 s in the air: the 49th frame at 60 fps.
  EXPECT_EQ(frames, 49);
  // Another second shows that the landing does not repeat.
  Frames(60);
  EXPECT_EQ(log->Count("OnGround"), 1);
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(BeanAnimationTest, EachActionFiresItsEventOnceAndReturnsToLocomotion) {
  struct Row {
    const char* trigger;
    const char* state;
    const char* event;
    bool walking;
  };
  const Row rows[] = {{"Hit", "Punch", "OnHit", false},
                      {"Shoot", "Shoot", "OnShootEvent", false},
                      {"Mine", "Mine", "EventMine", false},
                      {"Hit", "Punch", "OnHit", true},
                      {"Shoot", "Shoot", "OnShootEvent", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.trigger) + (row.walking ? " walking" : ""));
    log->names.clear();
    animator->SetBool("Walk", row.walking);
    // Lets the change between standing and walking settle, so the trigger starts from the state
    // the row asks for.
    Frames(20);
    animator->SetTrigger(row.trigger);
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), row.state);
    // A second and a half covers the whole action and the way back.
    Frames(90);
    EXPECT_EQ(log->Count(row.event), 1);
    EXPECT_EQ(animator->CurrentState(), row.walking ? "Walk" : "Idle");
  }
}

// The jump is asked for three frames into the punch. Its trigger must stay pending, neither
// cutting the punch off before its impact nor getting lost.
TEST_F(BeanAnimationTest, JumpDuringAPunchWaitsForTheImpact) {
  animator->SetTrigger("Hit");
  Frames(3);
  animator->SetTrigger("Jump");
  Frames(3);
  EXPECT_EQ(animator->CurrentState(), "Punch");
  EXPECT_GT(FramesUntil("OnHit", 30), 0);
  Frames(2);
  EXPECT_EQ(animator->CurrentState(), "Jump");
  EXPECT_GT(FramesUntil("OnGround", 60), 0);
}

TEST_F(BeanAnimationTest, BoolStatesFollowTheirParameters) {
  // Each name serves as both the parameter and the state it leads to. Walk is never set here, so
  // clearing the bool leads back to Idle.
  for (const char* name : {"Fall", "Victory", "Lose"}) {
    SCOPED_TRACE(name);
    animator->SetBool(name, true);
    Frames(30);
    EXPECT_EQ(animator->CurrentState(), name);
    animator->SetBool(name, false);
    Frames(30);
    EXPECT_EQ(animator->CurrentState(), "Idle");
  }
}

TEST_F(BeanAnimationTest, CarryingRaisesTheArmsWhileTheLegsKeepWalking) {
  animator->SetBool("Walk", true);
  animator->SetBool("Grab", true);
  Frames(30);
  // The hand lies down the arm's own -y, so turning (0, -1, 0) by the bone's rotation gives the
  // arm's direction. A z above 0.9 is within about 26 degrees of straight ahead.
  Vec3 handL = Bone("Hips/Body/ArmL").localRotation() * Vec3(0, -1, 0);
  EXPECT_GT(handL.z, 0.9f) << "arm points forward";
  Quat leg = Bone("Hips/LegL").localRotation();
  // In 0.3 s of walking the leg must turn by over 20 degrees; if carrying had frozen the legs too,
  // this would be near 0.
  Frames(18);
  EXPECT_GT(test::DegreesFrom(Bone("Hips/LegL"), EulerAngles(leg)), 20.f) << "legs still swing";
  animator->SetBool("Grab", false);
  Frames(30);
  handL = Bone("Hips/Body/ArmL").localRotation() * Vec3(0, -1, 0);
  EXPECT_LT(handL.z, 0.7f);
}

TEST_F(BeanAnimationTest, BazookaLayerHoldsTheRightArmUp) {
  auto handR = [&] { return Bone("Hips/Body/ArmR").localRotation() * Vec3(0, -1, 0); };
  EXPECT_LT(handR().y, -0.9f) << "arm hangs at rest";
  // This pose is switched on by the weight of its layer and not by a parameter, so the arm is
  // first checked hanging without it.
  animator->SetLayerWeight(2, 1);
  Frames(2);
  EXPECT_GT(handR().y, 0.3f);
}

}  // namespace
}  // namespace wr
