/*
 * Drives rigid bodies through whole frames and checks where they end up and how fast: pushes,
 * gravity, teleports, sleep, kinematic carriers, fast movers and resized or compound shapes. A
 * test builds a small scene, lets Frames run the engine, then reads the body and its transform.
 * Sixty frames hold 50 fixed steps of 0.02, so expected speeds and distances are worked out from
 * steps. Forces and platform motion come from small components acting in FixedUpdate, which ties
 * them to the steps and not to the frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace wr::test {
namespace {

class RigidbodyTest : public EngineTest {};

// Pushes its body once, in the fixed step just before a physics step.
struct PushOnce : Component {
  PushOnce(Vec3 f, ForceMode m) : force(f), mode(m) {}
  Vec3 force;
  ForceMode mode;
  bool done = false;
  void FixedUpdate(float) override {
    // The test runs on for several steps after the push; without this flag the speed would grow
    // with each of them.
    if (done) return;
    GetComponent<Rigidbody>()->AddForce(force, mode);
    done = true;
  }
};

// The push acts along x on a body at rest without gravity, so expectedSpeed is the whole speed it
// gains.
struct ForceCase {
  ForceMode mode;
  float mass;
  float push;
  float expectedSpeed;
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesSpeedByTheModesRuleOnce) {
  const ForceCase& c = GetParam();
  Rigidbody* rb = MakeBoxBody("Ball", {0, 5, 0});
  rb->SetUseGravity(false);
  rb->SetMass(c.mass);
  rb->gameObject().AddComponent<PushOnce>(Vec3(c.push, 0, 0), c.mode);
  Frames(10);
  EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, 0, 1e-6f);
  EXPECT_GT(rb->transform().position().x, 0.1f) << "the transform follows the body";
}

// A force lasts one step, so 700 on mass 2 gives 700 * 0.02 / 2 = 7. An impulse leaves out the
// step length: 7 / 2 = 3.5. A velocity change leaves out the mass too, so 5 stays 5 at mass 3.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 1, 700, 14},  // 700 * 0.02 / 1
                                           ForceCase{ForceMode::Force, 2, 700, 7},
                                           ForceCase{ForceMode::Impulse, 2, 7, 3.5f},
                                           ForceCase{ForceMode::VelocityChange, 3, 5, 5}));

TEST_F(RigidbodyTest, GravityPullsAndCanBeSwitchedOff) {
  Rigidbody* falling = MakeBoxBody("Falling", {0, 10, 0});
  Rigidbody* floating = MakeBoxBody("Floating", {5, 10, 0});
  floating->SetUseGravity(false);
  Frames(60);  // 50 steps, one second
  EXPECT_NEAR(falling->velocity().y, -9.81f, 0.05f);
  EXPECT_NEAR(floating->transform().position().y, 10, 1e-4f);
}

TEST_F(RigidbodyTest, RestsOnAFloorAndFollowsATeleportByTransform) {
  MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* rb = MakeCharacter("Bean", {0, 1, 0});
  Frames(90);
  // A character's origin is at its feet, so standing on the floor's top means y 0.
  EXPECT_NEAR(rb->transform().position().y, 0, 0.05f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0, 0.05f);
  rb->transform().SetPosition({3, 4, -2});  // respawn
  EXPECT_EQ(rb->position(), Vec3(3, 4, -2)) << "seen by the body before the next step";
  // Three frames hold two or three steps, a fall of a few hundredths: below 4 but well above 3.5.
  Frames(3);
  EXPECT_NEAR(rb->position().x, 3, 1e-4f);
  EXPECT_NEAR(rb->position().z, -2, 1e-4f);
  EXPECT_LT(rb->position().y, 4.f) << "falls again from the new place";
  EXPECT_GT(rb->position().y, 3.5f);
}

TEST_F(RigidbodyTest, FrozenRotationKeepsACharacterUprightWhenPushedOffCentre) {
  MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* bean = MakeCharacter("Bean", {0, 0, 0});
  Rigidbody* box = MakeBoxBody("Box", {3, 0.5f, 0});
  Frames(10);
  // The box gets the same twist as a control: it must tip, or the character staying upright would
  // prove nothing.
  for (Rigidbody* rb : {bean, box}) rb->AddTorque({0, 0, 50}, ForceMode::Impulse);
  Frames(30);
  EXPECT_NEAR(glm::dot(bean->transform().up(), vec3::up), 1, 1e-4f);
  EXPECT_LT(glm::dot(box->transform().up(), vec3::up), 0.99f);
}

// A negative threshold leaves the body's default untouched; 0 is a real setting, under which the
// body must stay awake.
struct SleepCase {
  float threshold;
  bool expectAsleep;
};
class SleepTest : public RigidbodyTest, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(SleepTest, RestingBodySleepsUnlessItsThresholdIsZero) {
  MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* rb = MakeBoxBody("Box", {0, 0.5f, 0});
  if (GetParam().threshold >= 0) rb->SetSleepThreshold(GetParam().threshold);
  Frames(300);
  EXPECT_EQ(rb->isSleeping(), GetParam().expectAsleep);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SleepTest,
                         ::testing::Values(SleepCase{-1, true}, SleepCase{0.5f, true}, SleepCase{0, false}));

TEST_F(RigidbodyTest, SleepingBodyFallsWhenItsFloorGoes) {
  BoxCollider* floor = MakeStaticBox("Floor", {0, -0.5f, 0}, {4, 1, 4});
  Rigidbody* rb = MakeBoxBody("Box", {0, 0.5f, 0});
  Frames(300);
  // The fall shows that the body was woken only if it was asleep before the floor went.
  ASSERT_TRUE(rb->isSleeping());
  floor->gameObject().SetActive(false);
  Frames(30);
  EXPECT_LT(rb->transform().position().y, 0.f);
}

TEST_F(RigidbodyTest, BodyAsleepOnTheFloorStillTouchesItAndWakesWhenTheFloorMoves) {
  BoxCollider* floor = MakeStaticBox("Floor", {0, -0.5f, 0}, {4, 1, 4});
  Rigidbody* rb = MakeBoxBody("Box", {0, 0.5f, 0});
  auto* log = rb->gameObject().AddComponent<NoticeRecorder>();
  Frames(300);
  ASSERT_TRUE(rb->isSleeping());
  // Read once the body is asleep, so a higher count later comes from the sleeping contact and not
  // from the landing.
  const int stays = log->collisionStay;
  Frames(60);
  EXPECT_TRUE(rb->isSleeping()) << "nothing moved: it stays asleep";
  EXPECT_EQ(log->collisionEnter, 1);
  EXPECT_EQ(log->collisionExit, 0);
  EXPECT_GT(log->collisionStay, stays) << "asleep on the floor still touches it";
  // The floor's top drops from 0 to -1, so the unit box comes to rest with its centre at -0.5.
  floor->transform().SetPosition({0, -1.5f, 0});
  Frames(60);
  EXPECT_NEAR(rb->transform().position().y, -0.5f, 0.05f) << "it woke and fell onto the lowered floor";
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndPushesDynamicOnes) {
  Rigidbody* wall = MakeBoxBody("Wall", {0, 1, 0}, {1, 2, 4});
  wall->SetKinematic(true);
  // The ball's near face starts at 1.2 - 0.25 = 0.95 and the wall's at 0.5, so the wall travels
  // 0.45 before it touches the ball.
  Rigidbody* ball = MakeBoxBody("Ball", {1.2f, 1, 0}, {0.5f, 0.5f, 0.5f});
  ball->SetUseGravity(false);
  struct Sweep : Component {
    void FixedUpdate(float dt) override {
      auto* rb = GetComponent<Rigidbody>();
      rb->MovePosition(rb->position() + Vec3(3 * dt, 0, 0));
    }
  };
  wall->gameObject().AddComponent<Sweep>();
  Frames(60);
  EXPECT_NEAR(wall->transform().position().y, 1, 1e-4f);
  // Each step moves the wall 0.06; the tolerance allows for being one step off.
  EXPECT_NEAR(wall->transform().position().x, 3 * 50 * 0.02f, 0.07f);
  // Touching centres are 0.5 + 0.25 = 0.75 apart; 0.7 leaves room for a slight overlap.
  EXPECT_GT(ball->transform().position().x, wall->transform().position().x + 0.7f)
      << "pushed ahead of the wall";
  wall->SetKinematic(false);
  Frames(30);
  EXPECT_LT(wall->transform().position().y, 0.f) << "a body made dynamic falls";
}

// Moves a kinematic platform each fixed step: along x, or turning about its vertical axis.
struct PlatformDriver : Component {
  explicit PlatformDriver(bool turn) : turning(turn) {}
  bool turning;
  void FixedUpdate(float dt) override {
    auto* rb = GetComponent<Rigidbody>();
    // Multiplying on the left turns about the world's vertical axis. At 90 * 0.02 = 1.8 degrees a
    // step, 50 steps make the quarter turn.
    if (turning)
      rb->MoveRotation(Euler(0, 90 * dt, 0) * rb->rotation());
    else
      rb->MovePosition(rb->position() + Vec3(2 * dt, 0, 0));
  }
};

struct RideCase {
  const char* name;
  bool character;
  bool turning;
  bool riderFirst;  // made before the platform: the contact then lists the pair the other way round
};
class PlatformRideTest : public RigidbodyTest, public ::testing::WithParamInterface<RideCase> {};

TEST_P(PlatformRideTest, BodyOnAKinematicPlatformMovesWithIt) {
  const RideCase& c = GetParam();
  // The platform's top is at 0.25, half its thickness. Standing 1.5 off the turning axis means a
  // turn has to carry the rider along. The box is made half a unit higher because its origin is
  // its centre, not its feet.
  const Vec3 start{1.5f, 0.25f, 0};
  auto makeRider = [&] {
    return c.character ? MakeCharacter("Bean", start) : MakeBoxBody("Box", start + Vec3(0, 0.5f, 0));
  };
  Rigidbody* rider = c.riderFirst ? makeRider() : nullptr;
  Rigidbody* platform = MakeBoxBody("Platform", {0, 0, 0}, {6, 0.5f, 6});
  platform->SetKinematic(true);
  if (!rider) rider = makeRider();
  Frames(30);  // settle
  Vec3 before = rider->transform().position();
  // The driver is added only after the rider has settled, so that the landing does not count as
  // part of the ride.
  platform->gameObject().AddComponent<PlatformDriver>(c.turning);
  Frames(60);  // 50 steps: 2 units along x, or a quarter turn
  Vec3 after = rider->transform().position();
  // The platform turns about the world origin, so turning the rider's old position the same way
  // gives the place it should be carried to.
  Vec3 expected = c.turning ? Euler(0, 90, 0) * before : before + Vec3(2, 0, 0);
  EXPECT_NEAR(after.x, expected.x, 0.1f);
  EXPECT_NEAR(after.z, expected.z, 0.1f);
  EXPECT_NEAR(after.y, before.y, 0.05f);
  // The moving platform goes at 2 units a second, so a carry that was added to the rider's
  // velocity would show up here.
  EXPECT_LT(glm::length(Horizontal(rider->velocity())), 0.2f) << "velocity stays the rider's own";
}

INSTANTIATE_TEST_SUITE_P(Riders, PlatformRideTest,
                         ::testing::Values(RideCase{"BoxMoving", false, false, false},
                                           RideCase{"BeanMoving", true, false, false},
                                           RideCase{"BoxTurning", false, true, false},
                                           RideCase{"BeanTurning", true, true, false},
                                           RideCase{"BeanMovingMadeFirst", true, false, true},
                                           RideCase{"BoxTurningMadeFirst", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, WalkingRiderKeepsItsOwnVelocityOnTopOfThePlatforms) {
  Rigidbody* platform = MakeBoxBody("Platform", {0, 0, 0}, {20, 0.5f, 20});
  platform->SetKinematic(true);
  Rigidbody* bean = MakeCharacter("Bean", {0, 0.25f, 0});
  Frames(30);
  platform->gameObject().AddComponent<PlatformDriver>(false);
  struct Walk : Component {
    void FixedUpdate(float) override {
      auto* rb = GetComponent<Rigidbody>();
      // Keeping y leaves falling and landing to the physics. Setting x to 0 each step would wipe
      // out a carry stored in the velocity, so the 2 units along x must reach the rider some other
      // way.
      rb->SetVelocity({0, rb->velocity().y, 1});  // what steering code does every step
    }
  };
  bean->gameObject().AddComponent<Walk>();
  float x0 = bean->transform().position().x, z0 = bean->transform().position().z;
  Frames(60);
  EXPECT_NEAR(bean->transform().position().x - x0, 2, 0.1f);
  EXPECT_NEAR(bean->transform().position().z - z0, 1, 0.1f);
}

TEST_F(RigidbodyTest, SmallFastBodyDoesNotPassThroughAThinWall) {
  MakeStaticBox("Wall", {5, 0, 0}, {0.1f, 4, 4});
  GameObject* go = MakeObject("Pellet", {0, 0, 0});
  go->AddComponent<SphereCollider>(0.1f);
  auto* rb = go->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  // Checked only at the end of each step, the pellet would be at 4.8 and then at 6.0, touching the
  // wall (4.95 to 5.05) at neither, so its path between steps has to count.
  rb->SetVelocity({60, 0, 0});  // 1.2 units a step
  Frames(30);
  EXPECT_LT(go->transform().position().x, 5.f);
}

TEST_F(RigidbodyTest, MeshFloorHoldsABody) {
  GameObject* ground = MakeObject("Ground", {0, 0, 0});
  // Two triangles share the diagonal from (-5, -5) to (5, 5). The box comes down at (1, 1), right
  // on that edge, so it must rest across the seam.
  ground->AddComponent<MeshCollider>(std::vector<Vec3>{{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}},
                                     std::vector<unsigned>{0, 1, 2, 0, 2, 3});
  Rigidbody* box = MakeBoxBody("Box", {1, 2, 1});
  Frames(120);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, RescaledBodyRestsOnItsNewSize) {
  MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* box = MakeBoxBody("Box", {0, 0.5f, 0});
  Frames(30);
  // The half height goes from 0.5 to 1 with the centre still near 0.5, which puts the bottom half
  // a unit inside the floor.
  box->transform().SetLocalScale({2, 2, 2});  // grows into the floor and is pushed out
  Frames(120);
  EXPECT_NEAR(box->transform().position().y, 1, 0.05f);
}

TEST_F(RigidbodyTest, ChildCollidersFormOneBody) {
  MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* root = MakeObject("Dumbbell", {0, 2, 0});
  for (float x : {-1.f, 1.f}) {
    GameObject* end = GameObject::Create("End", &root->transform());
    end->transform().SetLocalPosition({x, 0, 0});
    end->AddComponent<SphereCollider>(0.5f);
  }
  // The root has no collider of its own, so only the children's balls can hold this body up; if
  // they were not part of it, it would fall past the floor.
  Rigidbody* rb = root->AddComponent<Rigidbody>();
  Frames(120);
  // Resting on both balls: the root (between them) hangs half a unit above the floor.
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(rb->transform().position().x, 0, 0.05f);
}

}  // namespace
}  // namespace wr::test
