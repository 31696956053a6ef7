/*
 * Steps small 2D scenes frame by frame and checks where bodies end up and which contact notices
 * were heard. The fixture builds one board carrying the physics space, and each test hangs its
 * objects under it, reading and writing their positions as local ones. A test sets the scene,
 * calls Frames to let the simulation run, then compares positions, velocities or the whole notice
 * log. Frames run between two changes matter, since they let the space work with the earlier state
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Contact2DReceiver.h"
#include "platform/physics2d/Physics2DSpace.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace wr::test {
namespace {

// Writes down every notice an object hears, as "enter:<other's name>" and the like.
struct NoticeLog : Component, Contact2DReceiver {
  // One list for all four kinds of notice keeps their order, and the tests compare it whole, so a
  // repeated, missing or swapped notice fails.
  std::vector<std::string> heard;
  void OnTriggerEnter2D(Collider2D& o) override { heard.push_back("enter:" + o.gameObject().name()); }
  void OnTriggerExit2D(Collider2D& o) override { heard.push_back("exit:" + o.gameObject().name()); }
  void OnCollisionEnter2D(Collider2D& o) override { heard.push_back("hit:" + o.gameObject().name()); }
  void OnCollisionExit2D(Collider2D& o) override { heard.push_back("part:" + o.gameObject().name()); }
};

class Physics2DTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* board = GameObject::Create("Board");
    space = board->AddComponent<Physics2DSpace>();
  }
  // Parents the object to the space's transform, so `at` is relative to the board. No body is
  // added here: an object given only a collider stays put as a static shape, as the floors do.
  GameObject* Put(const std::string& name, Vec2 at) {
    GameObject* o = GameObject::Create(name, &space->transform());
    o->transform().SetLocalPosition({at.x, at.y, 0});
    return o;
  }
  // The radius of 20 enters the expected heights below: a ball at rest has its centre 20 above the
  // surface.
  GameObject* Ball(Vec2 at) {
    GameObject* o = Put("Ball", at);
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>(20.f);
    return o;
  }
  Physics2DSpace* space = nullptr;
};

TEST_F(Physics2DTest, ADynamicBodyFallsOntoAStaticFloorAndRestsThere) {
  GameObject* floor = Put("Floor", {0, -200});
  floor->AddComponent<BoxCollider2D>(Vec2{800, 40});
  GameObject* ball = Ball({0, 0});
  auto* log = ball->AddComponent<NoticeLog>();
  Frames(120);
  // Floor centre -200, plus half its height of 40, plus the ball's radius gives -160.
  EXPECT_NEAR(ball->transform().localPosition().y, -200 + 20 + 20, 2) << "on top of the floor";
  // A single entry means the ball neither bounced clear and hit again nor parted from the floor
  // while resting.
  EXPECT_EQ(log->heard, (std::vector<std::string>{"hit:Floor"}));
  EXPECT_LT(glm::length(ball->GetComponent<Rigidbody2D>()->velocity()), 1.f);
}

TEST_F(Physics2DTest, ATriggerReportsEnterAndExitOnceToBothSidesAndStopsNothing) {
  GameObject* zone = Put("Zone", {0, -150});
  zone->AddComponent<BoxCollider2D>(Vec2{400, 40})->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<NoticeLog>();
  GameObject* ball = Ball({0, 0});
  auto* ballLog = ball->AddComponent<NoticeLog>();
  Frames(90);
  // The zone spans -170 to -130, so the ball has left it once its centre is below -190; past -300
  // both notices are due.
  EXPECT_LT(ball->transform().localPosition().y, -300) << "fell through the trigger";
  EXPECT_EQ(zoneLog->heard, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(ballLog->heard, (std::vector<std::string>{"enter:Zone", "exit:Zone"}));
}

TEST_F(Physics2DTest, CodeMovesAKinematicBodyAndADynamicOneFollowsGravityOnlyOnceSwitched) {
  GameObject* ball = Ball({0, 0});
  auto* body = ball->GetComponent<Rigidbody2D>();
  body->SetBodyType(BodyType2D::Kinematic);
  Frames(10);
  ball->transform().SetLocalPosition({300, 0, 0});
  // Frames run after the move as well, so a body that wrote its old position back over the
  // transform would be caught.
  Frames(10);
  EXPECT_NEAR(ball->transform().localPosition().x, 300, 0.01f) << "held where the code put it";
  EXPECT_NEAR(ball->transform().localPosition().y, 0, 0.01f);
  body->SetBodyType(BodyType2D::Dynamic);
  Frames(30);
  EXPECT_NEAR(ball->transform().localPosition().x, 300, 0.5f) << "falls from where it was";
  EXPECT_LT(ball->transform().localPosition().y, -100);
}

TEST_F(Physics2DTest, AKinematicPaddleThatCodeRaisesCarriesWhatRestsOnIt) {
  GameObject* paddle = Put("Paddle", {0, -100});
  paddle->AddComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Kinematic);
  paddle->AddComponent<BoxCollider2D>(Vec2{300, 20});
  // The paddle's top is at -90 and the box's half height is 20, so the box drops 10 and rests at
  // -70 before the lift starts.
  GameObject* box = Put("Box", {0, -60});
  box->AddComponent<Rigidbody2D>();
  box->AddComponent<BoxCollider2D>(Vec2{40, 40});
  Frames(30);
  for (int i = 0; i < 60; ++i) {
    // A frame follows each step of 3, so the paddle climbs from -100 to 80 in 60 small moves
    // instead of one jump of 180.
    paddle->transform().Translate({0, 3, 0});
    Frames(1);
  }
  Frames(30);  // the box, thrown up a little as the paddle stops, settles again
  EXPECT_NEAR(paddle->transform().localPosition().y, 80, 0.01f);
  EXPECT_NEAR(box->transform().localPosition().y, 80 + 10 + 20, 3) << "lifted on the paddle";
  paddle->GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Dynamic);
  // No frame runs between the switch and this read, so gravity has had no step in which to add
  // speed.
  EXPECT_NEAR(glm::length(paddle->GetComponent<Rigidbody2D>()->velocity()), 0, 1e-3f) << "let go at rest";
}

TEST_F(Physics2DTest, AnImpulseChangesTheVelocityByImpulseOverMass) {
  GameObject* ball = Ball({0, 0});
  auto* body = ball->GetComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  Frames(1);
  // Scaling by the body's own mass makes the expected change 250 whatever that mass is.
  body->AddImpulse({body->mass() * 250, 0});
  EXPECT_NEAR(body->velocity().x, 250, 0.01f);
  Frames(60);
  EXPECT_NEAR(ball->transform().localPosition().x, 250, 10) << "about a second at 250 units per second";
}

TEST_F(Physics2DTest, ACodeMovedStaticColliderMeetsAFallingBodyWhereItNowIs) {
  GameObject* floor = Put("Floor", {0, -200});
  floor->AddComponent<BoxCollider2D>(Vec2{200, 40});
  GameObject* ball = Ball({500, 0});
  Frames(2);
  // The floor first covers x from -100 to 100, where the ball at 500 would fall past it; now it
  // covers 400 to 600.
  floor->transform().SetLocalPosition({500, -200, 0});
  Frames(90);
  EXPECT_NEAR(ball->transform().localPosition().y, -160, 2) << "the floor moved under the ball";
}

TEST_F(Physics2DTest, SwitchingAColliderOffEndsItsTouchesAndOnStartsThemAgain) {
  GameObject* zone = Put("Zone", {0, 0});
  auto* box = zone->AddComponent<BoxCollider2D>(Vec2{400, 400});
  box->SetTrigger(true);
  GameObject* ball = Ball({0, 0});
  // Without gravity the ball stays within the zone, so only switching the zone can end or start
  // the touch.
  ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  auto* log = ball->AddComponent<NoticeLog>();
  Frames(3);
  zone->SetActive(false);
  Frames(3);
  zone->SetActive(true);
  Frames(3);
  EXPECT_EQ(log->heard, (std::vector<std::string>{"enter:Zone", "exit:Zone", "enter:Zone"}));
}

TEST_F(Physics2DTest, NoticesToADestroyedObjectAreDropped) {
  GameObject* floor = Put("Floor", {0, -100});
  floor->AddComponent<BoxCollider2D>(Vec2{800, 40});
  struct DestroyOnHit : Component, Contact2DReceiver {
    // Each ball asks for its own destruction while its notice is still being delivered.
    void OnCollisionEnter2D(Collider2D&) override { GameObject::Destroy(&gameObject()); }
  };
  // The balls start at x -100, 0 and 100, 60 apart edge to edge, so they do not touch one another,
  // and at one height, so they reach the floor together.
  for (int i = 0; i < 3; ++i) Ball({-100.f + 100.f * static_cast<float>(i), 0})->AddComponent<DestroyOnHit>();
  Frames(90);
  EXPECT_EQ(space->transform().children().size(), 1u) << "only the floor is left";
}

}  // namespace
}  // namespace wr::test
