/*
 * Checks which touch notices reach which objects, and when, for trigger zones and solid contacts.
 * Each test builds a small scene, runs frames so that bodies fall or rest, then reads the counters
 * and tags a NoticeRecorder kept or the height a body reached. A recorder counts from the moment
 * it is added, so where it is attached relative to the Frames calls is part of what is tested. The
 * last test swaps the recorder for a component whose callback changes the scene itself.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace wr::test {
namespace {

class NoticeTest : public EngineTest {};

TEST_F(NoticeTest, BodyFallingThroughATriggerEntersAndLeavesOnce) {
  BoxCollider* zone = MakeStaticBox("Zone", {0, 0, 0}, {4, 1, 4}, true, "SavePos");
  auto* zoneLog = zone->gameObject().AddComponent<NoticeRecorder>();
  Rigidbody* ball = MakeBoxBody("Ball", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, "Player");
  auto* ballLog = ball->gameObject().AddComponent<NoticeRecorder>();
  Frames(120);
  // Guards the exit counts below: the zone's underside is at -0.5 and the ball is 0.25 in half
  // height, so at -3 it is well clear of the zone.
  ASSERT_LT(ball->transform().position().y, -3.f);
  for (NoticeRecorder* r : {zoneLog, ballLog}) {
    EXPECT_EQ(r->triggerEnter, 1);
    EXPECT_EQ(r->triggerExit, 1);
    EXPECT_GT(r->triggerStay, 0);
    EXPECT_EQ(r->collisionEnter, 0) << "a trigger does not collide";
  }
  EXPECT_EQ(zoneLog->otherTags, std::vector<std::string>{"Player"});
  EXPECT_EQ(ballLog->otherTags, std::vector<std::string>{"SavePos"});
}

// The two boxes overlap completely, but neither has a Rigidbody, so no enter is expected however
// many frames run.
TEST_F(NoticeTest, StaticTriggerIgnoresStaticColliders) {
  auto* zoneLog =
      MakeStaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true)->gameObject().AddComponent<NoticeRecorder>();
  MakeStaticBox("Wall", {0, 0, 0}, {1, 1, 1});
  Frames(10);
  EXPECT_EQ(zoneLog->triggerEnter, 0);
}

enum class Leave { Deactivate, Destroy, DisableCollider };
struct LeaveCase {
  Leave how;
  // It also picks which recorder is `stays` and which is `goes` in the test.
  bool zoneGoes;  // the zone goes instead of the bean inside it
};
class LeaveTriggerTest : public NoticeTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTriggerTest, SideThatStaysHearsOneExitWhenTheOtherGoes) {
  BoxCollider* zone = MakeStaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
  auto* zoneLog = zone->gameObject().AddComponent<NoticeRecorder>();
  // The capsule spans -1 to 0.6 in y and the zone -2 to 2, so the bean begins wholly inside. With
  // gravity off it stays there, and only the switch below can end the touch.
  Rigidbody* bean = MakeCharacter("Bean", {0, -1, 0});
  bean->SetUseGravity(false);
  auto* beanLog = bean->gameObject().AddComponent<NoticeRecorder>();
  Frames(5);
  ASSERT_EQ(zoneLog->triggerEnter, 1);
  ASSERT_EQ(beanLog->triggerEnter, 1);
  const LeaveCase& c = GetParam();
  // Both sides are picked out before anything is removed. After Destroy neither `going` nor `goes`
  // is used again; the later reads of them are limited to the Deactivate case, where the object
  // lives on.
  Collider* going = c.zoneGoes ? static_cast<Collider*>(zone) : bean->GetComponent<CapsuleCollider>();
  NoticeRecorder* stays = c.zoneGoes ? beanLog : zoneLog;
  NoticeRecorder* goes = c.zoneGoes ? zoneLog : beanLog;
  switch (c.how) {
    case Leave::Deactivate:
      going->gameObject().SetActive(false);
      break;
    case Leave::Destroy:
      GameObject::Destroy(&going->gameObject());
      break;
    case Leave::DisableCollider:
      going->SetEnabled(false);
      break;
  }
  // No frame runs between the switch and this check, so the exit has to come from the call itself
  // and not from the next step.
  EXPECT_EQ(stays->triggerExit, 1) << "reported at once, while the leaving collider still exists";
  if (c.how == Leave::Deactivate) {
    EXPECT_EQ(goes->triggerExit, 0) << "an inactive object hears nothing";
  }
  // Stays counted during the first five frames are legitimate, so the later check compares against
  // this count instead of zero. Ten more frames must add neither a stay nor a second exit.
  int staysBefore = stays->triggerStay;
  Frames(10);
  EXPECT_EQ(stays->triggerExit, 1);
  EXPECT_EQ(stays->triggerStay, staysBefore);
  if (c.how == Leave::Deactivate) {
    going->gameObject().SetActive(true);
    // The bean never moved, so coming back alone must start a new touch: enter goes from 1 to 2.
    Frames(3);
    EXPECT_EQ(stays->triggerEnter, 2) << "inside again when active again";
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveTriggerTest,
                         ::testing::Values(LeaveCase{Leave::Deactivate, false},
                                           LeaveCase{Leave::Destroy, false},
                                           LeaveCase{Leave::DisableCollider, false},
                                           LeaveCase{Leave::Deactivate, true},
                                           LeaveCase{Leave::Destroy, true}));

TEST_F(NoticeTest, InactiveObjectGetsNoNotices) {
  auto* zoneLog =
      MakeStaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true)->gameObject().AddComponent<NoticeRecorder>();
  // Same place as in the leave tests, inside the zone, but switched off before the first frame.
  // The pair therefore never begins to touch, and the zone must hear nothing either.
  Rigidbody* bean = MakeCharacter("Bean", {0, -1, 0});
  bean->SetUseGravity(false);
  bean->gameObject().SetActive(false);
  Frames(10);
  EXPECT_EQ(zoneLog->triggerEnter, 0);
}

TEST_F(NoticeTest, TileSwitchedBetweenTriggerAndSolidStopsOrLetsThrough) {
  BoxCollider* tile = MakeStaticBox("Tile", {0, 0, 0}, {4, 0.5f, 4}, true);
  // The flag is flipped before any frame has run; the later flips happen with the tile already in
  // the simulation, so both paths are covered.
  tile->SetTrigger(false);
  Rigidbody* bean = MakeCharacter("Bean", {0, 2, 0});
  Frames(90);
  // The tile is 0.5 thick around y = 0, so its top is at 0.25, and a character's transform sits at
  // its feet.
  EXPECT_NEAR(bean->transform().position().y, 0.25f, 0.05f) << "solid again: stands on it";
  tile->SetTrigger(true);
  Frames(60);
  EXPECT_LT(bean->transform().position().y, -1.f) << "a trigger again: falls through";
  tile->SetTrigger(false);
  bean->transform().SetPosition({0, 2, 0});
  // Moving the transform does not stand in for stopping the body, so the speed gained in the fall
  // is cleared as well to make the third drop start like the first.
  bean->SetVelocity({0, 0, 0});
  Frames(90);
  EXPECT_NEAR(bean->transform().position().y, 0.25f, 0.05f);
}

TEST_F(NoticeTest, ContactReachesTheBodyOwnerWithTheOtherTagAndPoint) {
  BoxCollider* floor = MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20}, false, "Ground");
  auto* floorLog = floor->gameObject().AddComponent<NoticeRecorder>();
  GameObject* owner = MakeObject("Owner", {2, 3, 1}, "Bot");
  auto* ownerLog = owner->AddComponent<NoticeRecorder>();
  // The collider sits on a child while the Rigidbody goes on the parent, so the collider's object
  // and the body's object differ. Each carries its own tag and recorder to tell them apart.
  GameObject* part = GameObject::Create("Part", &owner->transform());
  part->SetTag("BotPart");
  part->AddComponent<BoxCollider>(Vec3(1, 1, 1));
  auto* partLog = part->AddComponent<NoticeRecorder>();
  owner->AddComponent<Rigidbody>();
  Frames(120);
  // One contact is heard by both the owner of the body and the object holding the collider, with
  // the same details.
  for (NoticeRecorder* r : {ownerLog, partLog}) {
    ASSERT_EQ(r->collisionEnter, 1);
    EXPECT_EQ(r->otherTags, std::vector<std::string>{"Ground"});
    EXPECT_EQ(r->lastEnter.collider, floor);
    EXPECT_EQ(r->lastEnter.rigidbody, nullptr);
    EXPECT_NEAR(r->lastEnter.point.y, 0, 0.1f);  // it sinks in a little at impact
    // The box is 1 wide around x = 2, so a contact point lies between 1.5 and 2.5; the extra 0.05
    // is slack.
    EXPECT_NEAR(r->lastEnter.point.x, 2, 0.55f);
    EXPECT_GT(r->lastEnter.normal.y, 0.9f) << "points from the floor toward the body";
    EXPECT_LT(r->lastEnter.relativeVelocity.y, -1.f) << "it was falling";
    EXPECT_GT(r->collisionStay, 0);
  }
  ASSERT_EQ(floorLog->collisionEnter, 1);
  // The floor is told of the part that touched it, hence "BotPart" and not "Bot", while the
  // rigidbody field still names the body on the owner. Its normal is the reverse of the one the
  // body gets.
  EXPECT_EQ(floorLog->otherTags, std::vector<std::string>{"BotPart"});
  EXPECT_EQ(floorLog->lastEnter.rigidbody, owner->GetComponent<Rigidbody>());
  EXPECT_LT(floorLog->lastEnter.normal.y, -0.9f);
  // Lifts the box's underside to 4.5, far off the floor; three frames are too few to fall back and
  // start a second contact.
  owner->transform().SetPosition({2, 5, 1});
  Frames(3);
  EXPECT_EQ(ownerLog->collisionExit, 1);
  EXPECT_EQ(floorLog->collisionExit, 1);
}

// Staying touches nobody on either side has a hook for are not told; a listener that joins
// later hears them from its first step on, for contacts (on the body) and triggers (on the zone).
class LateStayListener : public NoticeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LateStayListener, HearsTheTouchesThatStayed) {
  const bool onTheZone = GetParam();
  MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  BoxCollider* zone = MakeStaticBox("Zone", {0, 1, 0}, {4, 2, 4}, true);
  // The box fills y 0 to 1, so it rests on the floor and lies inside the zone (y 0 to 2) at once.
  // One scene thus serves both parameter values.
  Rigidbody* box = MakeBoxBody("Box", {0, 0.5f, 0});
  Frames(30);  // resting on the floor inside the zone, heard by nobody
  GameObject& listener = onTheZone ? zone->gameObject() : box->gameObject();
  auto* log = listener.AddComponent<NoticeRecorder>();
  Frames(5);
  // Asks for at least three stays out of five frames, so a single late notice would not pass.
  EXPECT_GT(onTheZone ? log->triggerStay : log->collisionStay, 2);
  EXPECT_EQ(log->triggerEnter + log->collisionEnter, 0) << "the touches began before it joined";
}

INSTANTIATE_TEST_SUITE_P(ContactOrTrigger, LateStayListener, ::testing::Bool());

// Callbacks that change the world: destroy the other side, deactivate itself, make bodies.
struct Havoc : Component {
  int enters = 0;
  // The other object is destroyed and its own object deactivated while the notice is still being
  // delivered, and a new body is added on top. Counting first records the call whatever follows.
  void OnCollisionEnter(const Collision& c) override {
    ++enters;
    GameObject::Destroy(c.gameObject);
    gameObject().SetActive(false);
    MakeBoxBody("Spawned", {0, 5, 0});
  }
};

TEST_F(NoticeTest, CallbacksMayDestroyDeactivateAndCreateBodies) {
  MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto* havoc = MakeBoxBody("A", {0, 0.5f, 0})->gameObject().AddComponent<Havoc>();
  // B starts with its underside at 1.5 and A's top is at 1, so A meets the floor before B can
  // reach it. B is held by a Ref because the test asks afterwards whether it still exists.
  Ref<GameObject> b(&MakeBoxBody("B", {0, 2, 0})->gameObject());
  Frames(60);
  EXPECT_EQ(havoc->enters, 1) << "the floor contact comes first, then A is inactive";
  EXPECT_TRUE(b) << "the floor was destroyed, not B";
  GameObject* spawned = GameObject::Find("Spawned");
  ASSERT_NE(spawned, nullptr);
  // It was made at y = 5, so being below 4 shows that the steps after the callback moved it.
  EXPECT_LT(spawned->transform().position().y, 4.f) << "a body made in a callback simulates";
}

}  // namespace
}  // namespace wr::test
