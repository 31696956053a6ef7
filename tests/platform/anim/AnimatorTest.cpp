/*
 * Drives the animator frame by frame through small controllers built in code, then checks its
 * current state, the events it sent and the pose of the bones. Most clips hold one fixed rotation,
 * so the angle of a bone tells which state, layer or animator posed it. Parameters are set between
 * frames and act when the next frame runs. Tests that loop over cases destroy their rig and step
 * one frame before building the next.
 */
#include <stdexcept>

#include "platform/anim/AnimRig.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

using test::AnimRig;
using test::DegreesFrom;
using test::HoldClip;
using C = AnimatorCondition;

// Idle <-> Walk on a bool; Jump (plays once, "Land" at 0.5 s) on a trigger, back by exit time;
// Fall from any state on a bool.
std::shared_ptr<const AnimatorController> Locomotion() {
  AnimatorLayer base{"Base", 1, {}, {}};
  base.states = {
      {"Idle", HoldClip("idle", "Hips/ArmL", {0, 0, 0})},
      {"Walk", HoldClip("walk", "Hips/ArmL", {40, 0, 0})},
      {"Jump", HoldClip("jump", "Hips/ArmL", {-60, 0, 0}, 0.8f, {{"Land", 0.5f}}), 1, false},
      {"Fall", HoldClip("fall", "Hips/ArmL", {180, 0, 0})},
  };
  // The number after the conditions is the fade, 0 here, so the new pose is complete in the frame
  // of the switch. Jump to Idle has no condition and waits for its exit time, which leaves room
  // for Land to fire first.
  base.transitions = {
      {"Idle", "Walk", {C::If("Walk")}, 0.f},    {"Walk", "Idle", {C::IfNot("Walk")}, 0.f},
      {"Idle", "Jump", {C::If("Jump")}, 0.f},    {"Walk", "Jump", {C::If("Jump")}, 0.f},
      {"Jump", "Idle", {}, 0.f, 0.95f},          {std::string(kAnyState), "Fall", {C::If("Fall")}, 0.f},
      {"Fall", "Idle", {C::IfNot("Fall")}, 0.f},
  };
  return std::make_shared<AnimatorController>(
      std::vector<AnimatorParameter>{{"Jump", AnimatorParameterType::Trigger},
                                     {"Walk", AnimatorParameterType::Bool},
                                     {"Fall", AnimatorParameterType::Bool}},
      std::vector<AnimatorLayer>{base});
}

using AnimatorTest = test::EngineTest;

TEST_F(AnimatorTest, TriggerPlaysItsStateOnceAndFiresItsEventOnce) {
  AnimRig rig(Locomotion());
  Frames(1);
  rig.animator->SetTrigger("Jump");
  Frames(1);
  EXPECT_EQ(rig.animator->CurrentState(), "Jump");
  EXPECT_FALSE(rig.animator->GetBool("Jump")) << "the transition consumes its trigger";
  EXPECT_LT(DegreesFrom(*rig.arm, {-60, 0, 0}), 0.1f);

  Frames(28);  // 29 frames into the jump: just short of 0.5 s
  EXPECT_EQ(rig.log->Count("Land"), 0);
  // 31 frames are about 0.517 s, past Land at 0.5 s. Checking at 29 and 31 avoids frame 30, where
  // rounding could decide.
  Frames(2);
  EXPECT_EQ(rig.log->Count("Land"), 1);
  // Two more seconds are far longer than the jump, so a replay would show up as a second Land.
  Frames(120);
  EXPECT_EQ(rig.log->Count("Land"), 1);
  EXPECT_EQ(rig.animator->CurrentState(), "Idle") << "a consumed trigger does not replay the jump";
}

TEST_F(AnimatorTest, TriggerWaitsUntilAStateUsesIt) {
  AnimRig rig(Locomotion());
  rig.animator->SetBool("Fall", true);
  Frames(2);
  // Fall has no transition that asks for Jump, so nothing consumes the trigger and it stays set.
  rig.animator->SetTrigger("Jump");
  Frames(10);
  EXPECT_EQ(rig.animator->CurrentState(), "Fall");
  EXPECT_TRUE(rig.animator->GetBool("Jump"));
  rig.animator->SetBool("Fall", false);
  // Two transitions are needed, Fall to Idle and then Idle to Jump, hence two frames.
  Frames(2);
  EXPECT_EQ(rig.animator->CurrentState(), "Jump");
  rig.animator->ResetTrigger("Jump");
  EXPECT_FALSE(rig.animator->GetBool("Jump"));
}

TEST_F(AnimatorTest, BoolSwitchesBetweenStatesBothWays) {
  AnimRig rig(Locomotion());
  Frames(1);
  EXPECT_EQ(rig.animator->CurrentState(), "Idle");
  rig.animator->SetBool("Walk", true);
  Frames(1);
  EXPECT_EQ(rig.animator->CurrentState(), "Walk");
  EXPECT_LT(DegreesFrom(*rig.arm, {40, 0, 0}), 0.1f);
  rig.animator->SetBool("Walk", false);
  Frames(1);
  EXPECT_EQ(rig.animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AnyStateLeavesEveryStateButDoesNotRestartItsTarget) {
  for (const char* from : {"Idle", "Walk", "Jump"}) {
    SCOPED_TRACE(from);
    AnimRig rig(Locomotion());
    // Play enters the state directly, so Jump needs no trigger here.
    rig.animator->Play(from);
    Frames(1);
    rig.animator->SetBool("Fall", true);
    Frames(1);
    EXPECT_EQ(rig.animator->CurrentState(), "Fall");
    // The Fall condition stays true while Fall plays. If the any-state transition could enter its
    // own target, each frame would start the state again and this time would not grow.
    float t = rig.animator->NormalizedTime();
    Frames(6);
    EXPECT_GT(rig.animator->NormalizedTime(), t) << "Fall keeps playing instead of re-entering";
    GameObject::Destroy(rig.root);
    Frames(1);
  }
}

TEST_F(AnimatorTest, NumberConditionsCompareAsDeclared) {
  struct Row {
    AnimatorCondition condition;
    int intValue;
    float floatValue;
    bool moves;
  };
  // The rows with equal values mark the edge: Greater and Less are strict, so 2 against 2 and 0.1
  // against 0.1 do not move.
  const Row rows[] = {
      {C::Equals("Kind", 2), 2, 0, true},         {C::Equals("Kind", 2), 3, 0, false},
      {C::NotEqual("Kind", 2), 3, 0, true},       {C::NotEqual("Kind", 2), 2, 0, false},
      {C::Greater("Kind", 2), 3, 0, true},        {C::Greater("Kind", 2), 2, 0, false},
      {C::Less("Kind", 2), 1, 0, true},           {C::Less("Kind", 2), 2, 0, false},
      {C::Greater("Speed", 0.1f), 0, 0.2f, true}, {C::Greater("Speed", 0.1f), 0, 0.1f, false},
      {C::Less("Speed", 0.1f), 0, 0.05f, true},   {C::Less("Speed", 0.1f), 0, 0.1f, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.condition.parameter + " " + std::to_string(row.intValue) + " " +
                 std::to_string(row.floatValue));
    // The states have no clip, which the animator has to accept. B has no way back, so one frame
    // decides the case.
    AnimatorLayer layer{"Base", 1, {{"A", nullptr}, {"B", nullptr}}, {{"A", "B", {row.condition}, 0.f}}};
    auto controller = std::make_shared<AnimatorController>(
        std::vector<AnimatorParameter>{{"Kind", AnimatorParameterType::Int},
                                       {"Speed", AnimatorParameterType::Float}},
        std::vector<AnimatorLayer>{layer});
    AnimRig rig(controller);
    rig.animator->SetInteger("Kind", row.intValue);
    rig.animator->SetFloat("Speed", row.floatValue);
    Frames(1);
    EXPECT_EQ(rig.animator->CurrentState(), row.moves ? "B" : "A");
    GameObject::Destroy(rig.root);
    Frames(1);
  }
}

// Base arm at 0 and hips at 30 degrees; the upper layer keys only the arm, at 90.
std::shared_ptr<const AnimatorController> TwoLayers() {
  auto base = std::make_shared<AnimationClip>();
  base->name = "base";
  // A track is a bone path, its rotation keys and its position keys. Only this layer keys the
  // hips, so they show whether the upper layer touches bones it has no track for.
  base->tracks = {{"Hips", {{0, {0, 30, 0}}}, {}}, {"Hips/ArmL", {{0, {0, 0, 0}}}, {}}};
  AnimatorLayer lower{"Base", 1, {{"Base", base}}, {}};
  AnimatorLayer upper{"Arms", 0, {{"Raise", HoldClip("raise", "Hips/ArmL", {90, 0, 0})}}, {}};
  return std::make_shared<AnimatorController>(std::vector<AnimatorParameter>{},
                                              std::vector<AnimatorLayer>{lower, upper});
}

TEST_F(AnimatorTest, LayerWeightBlendsOnlyTheBonesTheLayerKeys) {
  struct Row {
    float weight;
    float armDegrees;
  };
  // The arm goes from 0 in the lower layer to 90 in the upper one, so weight 0.5 gives 45, while
  // the hips stay at 30 whatever the weight.
  for (Row row : {Row{0, 0}, Row{0.5f, 45}, Row{1, 90}}) {
    SCOPED_TRACE(row.weight);
    AnimRig rig(TwoLayers());
    rig.animator->SetLayerWeight(1, row.weight);
    Frames(1);
    EXPECT_LT(DegreesFrom(*rig.arm, {row.armDegrees, 0, 0}), 0.1f);
    EXPECT_LT(DegreesFrom(*rig.hips, {0, 30, 0}), 0.1f);
    GameObject::Destroy(rig.root);
    Frames(1);
  }
}

TEST_F(AnimatorTest, CrossFadeMovesFromTheOldPoseToTheNew) {
  AnimatorLayer layer{"Base", 1, {}, {}};
  layer.states = {{"Down", HoldClip("down", "Hips/ArmL", {0, 0, 0})},
                  {"Up", HoldClip("up", "Hips/ArmL", {80, 0, 0})}};
  layer.transitions = {{"Down", "Up", {C::If("Go")}, 0.5f}};
  AnimRig rig(std::make_shared<AnimatorController>(
      std::vector<AnimatorParameter>{{"Go", AnimatorParameterType::Trigger}},
      std::vector<AnimatorLayer>{layer}));
  Frames(1);
  rig.animator->SetTrigger("Go");
  // Half of the fade has passed, so the arm is halfway from 0 to 80 degrees. In a linear fade one
  // frame is 80 / 30, about 2.7 degrees, so the 0.5 degree limit also catches a fade that is one
  // frame off.
  Frames(15);  // a quarter of a second into a half-second fade
  EXPECT_LT(DegreesFrom(*rig.arm, {40, 0, 0}), 0.5f);
  // 45 frames in all outlast the 30 of the fade, so only the new pose is left.
  Frames(30);
  EXPECT_LT(DegreesFrom(*rig.arm, {80, 0, 0}), 0.1f);
}

// Builds a single looping state without parameters or transitions, so it plays from the first
// frame. The event time must lie within the length, or no pass reaches it.
std::shared_ptr<const AnimatorController> LoopWithEvent(float length, float eventTime) {
  AnimatorLayer layer{
      "Base", 1, {{"Loop", HoldClip("loop", "Hips", {0, 0, 0}, length, {{"Beat", eventTime}})}}, {}};
  return std::make_shared<AnimatorController>(std::vector<AnimatorParameter>{},
                                              std::vector<AnimatorLayer>{layer});
}

TEST_F(AnimatorTest, LoopingEventFiresOncePerLoop) {
  AnimRig rig(LoopWithEvent(0.5f, 0.25f));
  Frames(120);  // 2 s: passes at 0.25, 0.75, 1.25, 1.75
  EXPECT_EQ(rig.log->Count("Beat"), 4);
}

TEST_F(AnimatorTest, LongFramesDoNotSkipEvents) {
  AnimRig rig(LoopWithEvent(0.2f, 0.1f));
  // A step of 0.3 s is one and a half loops, so comparing only the places within the loop would
  // lose passes. One beat per 0.2 s makes 3 / 0.2 = 15.
  for (int i = 0; i < 10; ++i) engine->Step(0.3f);  // each frame jumps over one or two passes
  EXPECT_EQ(rig.log->Count("Beat"), 15);            // 3 s: passes at 0.1, 0.3, ..., 2.9
}

TEST_F(AnimatorTest, EventsReachTheReceiverButNotDisabledComponents) {
  AnimRig rig(LoopWithEvent(0.5f, 0.25f));
  auto* receiver = GameObject::Create("Receiver")->AddComponent<test::EventLog>();
  // The receiver is served in addition to the animator's own object, so both logs count the beat.
  rig.animator->eventReceiver = &receiver->gameObject();
  auto* off = rig.root->AddComponent<test::EventLog>();
  // It sits on the same object as the log that does hear the beat, so being disabled is the only
  // difference.
  off->SetEnabled(false);
  Frames(30);
  EXPECT_EQ(rig.log->Count("Beat"), 1);
  EXPECT_EQ(receiver->Count("Beat"), 1);
  EXPECT_TRUE(off->names.empty());
}

TEST_F(AnimatorTest, DisabledAnimatorNeitherPosesNorFires) {
  AnimRig rig(LoopWithEvent(0.5f, 0.25f));
  rig.animator->SetEnabled(false);
  Frames(60);
  EXPECT_TRUE(rig.log->names.empty());
  rig.animator->SetEnabled(true);
  // Half a second holds one beat. The two that fell into the disabled second are not made up for.
  Frames(30);
  EXPECT_EQ(rig.log->Count("Beat"), 1);
}

TEST_F(AnimatorTest, MissingAndDestroyedBonesAreSkipped) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "reach";
  // The track without a bone comes first, so it must not keep the later ones from being applied.
  // The hips have position keys only.
  clip->tracks = {{"Hips/Nowhere", {{0, {10, 0, 0}}}, {}},
                  {"Hips/ArmL", {{0, {20, 0, 0}}}, {}},
                  {"Hips", {}, {{0, {0, 0.5f, 0}}}}};
  AnimatorLayer layer{"Base", 1, {{"Reach", clip}}, {}};
  AnimRig rig(std::make_shared<AnimatorController>(std::vector<AnimatorParameter>{},
                                                   std::vector<AnimatorLayer>{layer}));
  // Set before the first frame, so it serves as the rest position: 1 plus the keyed 0.5 gives 1.5.
  rig.hips->SetLocalPosition({0, 1, 0});
  Frames(1);
  EXPECT_LT(DegreesFrom(*rig.arm, {20, 0, 0}), 0.1f);
  EXPECT_NEAR(rig.hips->localPosition().y, 1.5f, 1e-5f) << "position keys offset the rest position";
  // The clip still has a track for this bone, and the remaining tracks must go on working. Several
  // frames also show that the offset is added to the rest position, not to the result of the frame
  // before.
  GameObject::Destroy(&rig.arm->gameObject());
  Frames(3);
  EXPECT_NEAR(rig.hips->localPosition().y, 1.5f, 1e-5f);
}

// Arm raised 90 degrees about X, with a hand one unit down the arm.
struct RaisedArmRig : AnimRig {
  Transform* hand;
  RaisedArmRig() : AnimRig(Raise()) {
    hand = &GameObject::Create("Hand", arm)->transform();
    hand->SetLocalPosition({0, -1, 0});
  }
  // Static because it makes the argument for the base constructor, when the members of this object
  // do not exist yet.
  static std::shared_ptr<const AnimatorController> Raise() {
    AnimatorLayer layer{"Base", 1, {{"Raise", HoldClip("raise", "Hips/ArmL", {90, 0, 0})}}, {}};
    return std::make_shared<AnimatorController>(std::vector<AnimatorParameter>{},
                                                std::vector<AnimatorLayer>{layer});
  }
};

// Poses are written when somebody looks; whatever looks first must see the frame's pose.
TEST_F(AnimatorTest, WhatHangsBelowABoneSeesItsPoseWithoutTheBoneBeingRead) {
  RaisedArmRig rig;
  TransformVersion before = rig.hand->version();
  Frames(1);
  // The arm is not read before this, so asking the hand for its version has to bring in the
  // pending pose of its parent.
  EXPECT_NE(rig.hand->version(), before) << "the arm's pose moved the hand";
  // The hand's offset (0, -1, 0) turned 90 degrees about X becomes (0, 0, -1).
  EXPECT_NEAR(glm::distance(rig.hand->position(), Vec3(0, 0, -1)), 0, 1e-4f);
  // A fresh rig, because the reads above have already brought out the first one's pose; here the
  // rotation is read first.
  RaisedArmRig other;
  Frames(1);
  EXPECT_LT(glm::degrees(glm::angle(other.hand->rotation() * glm::inverse(Euler(90, 0, 0)))), 0.1f);
}

// Moves a bone in LateUpdate, after the animators ran (a head turned towards a target).
struct LateTurn : Component {
  Transform* bone = nullptr;
  void LateUpdate(float) override { bone->SetLocalRotation(Euler(0, 0, 45)); }
};

TEST_F(AnimatorTest, AMoveMadeAfterTheAnimatorRanStaysOnTopOfItsPose) {
  RaisedArmRig rig;
  // The bone must be set before a frame runs, as LateUpdate uses it without a null check.
  rig.root->AddComponent<LateTurn>()->bone = rig.arm;
  // In the second frame the animator poses the arm again, so the late turn has to win over a new
  // pose as well.
  Frames(2);
  EXPECT_LT(DegreesFrom(*rig.arm, {0, 0, 45}), 0.1f);
}

TEST_F(AnimatorTest, OfTwoAnimatorsOnOneBoneTheOneThatRanLastPosesIt) {
  RaisedArmRig rig;
  AnimatorLayer lower{"Base", 1, {{"Lower", HoldClip("lower", "Hips/ArmL", {-30, 0, 0})}}, {}};
  // Added after the rig's own animator, so it runs later in the frame and its -30 replaces the 90.
  Animator* second = rig.root->AddComponent<Animator>(std::make_shared<AnimatorController>(
      std::vector<AnimatorParameter>{}, std::vector<AnimatorLayer>{lower}));
  Frames(1);
  EXPECT_LT(DegreesFrom(*rig.arm, {-30, 0, 0}), 0.1f);
  // The first animator has kept running, so its pose shows again as soon as the later one is off.
  second->SetEnabled(false);
  Frames(1);
  EXPECT_LT(DegreesFrom(*rig.arm, {90, 0, 0}), 0.1f);
}

TEST_F(AnimatorTest, ARemovedAnimatorLeavesItsLastPoseOnTheBones) {
  RaisedArmRig rig;
  Frames(1);
  // Removes only the component; the object and its bones stay.
  GameObject::Destroy(rig.animator);
  Frames(1);
  EXPECT_LT(DegreesFrom(*rig.arm, {90, 0, 0}), 0.1f);
  // A bone still tied to the removed animator would lose this rotation at the next read.
  rig.arm->SetLocalRotation(Euler(10, 0, 0));
  EXPECT_LT(DegreesFrom(*rig.arm, {10, 0, 0}), 0.1f);
}

TEST_F(AnimatorTest, ControllerRejectsUnknownNames) {
  using P = std::vector<AnimatorParameter>;
  // Each of the three layers has a single mistake, here the target state, so the exception can
  // have only one cause.
  AnimatorLayer badState{"Base", 1, {{"A", nullptr}}, {{"A", "Nowhere", {C::If("Go")}, 0.f}}};
  AnimatorLayer badParameter{"Base", 1, {{"A", nullptr}}, {{"A", "A", {C::If("Missing")}, 0.f}}};
  // Go exists but is a trigger, while Equals compares a number.
  AnimatorLayer wrongKind{"Base", 1, {{"A", nullptr}}, {{"A", "A", {C::Equals("Go", 1)}, 0.f}}};
  P params{{"Go", AnimatorParameterType::Trigger}};
  for (const AnimatorLayer& layer : {badState, badParameter, wrongKind})
    EXPECT_THROW(AnimatorController(params, {layer}), std::invalid_argument);
}

}  // namespace
}  // namespace wr
