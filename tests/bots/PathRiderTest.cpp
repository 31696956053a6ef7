// Path rides: on the cloud course a bot walking onto a zip line's pad rides the cable over the
// last gap and lands upright on the far side, planning again; a human rider is carried without
// steering; walking through an exit without riding changes nothing.
#include <gtest/gtest.h>

#include "bots/BotController.h"
#include "bots/PathRider.h"
#include "bots/SetPathTrigger.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/TargetManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/nav/BezierPath.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

constexpr int kStagePastTheBridges = 4;

class ZipLineRideTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(14);
    // Lets the scene's objects start, since the tests read the match manager's player list
    // straight away.
    Frames(1);
  }
  // Returns the first living entry tagged as a bot, or null when there is none; entries can be
  // empty, so each is tested before its tag is read.
  Player* AnyBot() {
    for (const Ref<Player>& p : GameManager::Instance->playerList)
      if (p && p->CompareTag("Bot")) return p.get();
    return nullptr;
  }
  test::FakeMatchServices services;
};

TEST_F(ZipLineRideTest, ABotOnThePadRidesTheCableOverTheGapAndLandsUprightPlanningAgain) {
  GameObject* pad = GameObject::Find("/MAP/ZipOn");
  ASSERT_NE(pad, nullptr);
  Player* bot = AnyBot();
  ASSERT_NE(bot, nullptr);
  // Racing in the stage past the bridges, whose targets lie over the gap.
  GameManager::Instance->isGameStart = true;
  bot->GetComponent<BotController>()->checkStage->currentStage = kStagePastTheBridges;
  bot->transform().SetPosition(pad->transform().position() - Vec3(0, 1, 0));
  // Two thirds of a second at 60 frames a second: long enough to get on, short enough to be still
  // on the cable.
  Frames(40);
  auto* rider = bot->GetComponent<PathRider>();
  ASSERT_NE(rider, nullptr) << "never got on";
  // A set curve is what marks a ride in progress. The component itself stays on the rider
  // afterwards, which is why the checks after landing can still read it.
  ASSERT_TRUE(rider->curve);
  EXPECT_TRUE(bot->isStopMove);
  // The agent has to be halted during the ride, or it would steer the bot along its own route
  // while the cable carries it.
  EXPECT_TRUE(bot->GetComponent<NavAgent>()->isStopped());
  const Vec3 onTheWay = bot->transform().position();
  EXPECT_LT(Distance(onTheWay, rider->curve->PointAtDistance(rider->distanceTravelled, EndOfPath::Stop)),
            0.05f)
      << "on the cable";
  Frames(150);
  EXPECT_FALSE(rider->curve) << "still riding";
  EXPECT_FALSE(bot->isStopMove);
  EXPECT_FALSE(bot->GetComponent<NavAgent>()->isStopped());
  EXPECT_GT(bot->transform().position().z, pad->transform().position().z + 9) << "over the gap";
  // Being far enough along z is not enough, as a bot dropping into the gap could pass that check
  // too.
  EXPECT_GT(bot->transform().position().y, -0.5f) << "on the far side, not fallen";
  // The y of the up vector is the cosine of the tilt, so 0.999 allows about 2.6 degrees.
  EXPECT_GT(bot->transform().up().y, 0.999f) << "upright, whatever the cable's slope at its end";
}

class PathRideTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The curve climbs from the origin to a height of 2 at z = 5 and comes down again to z = 10,
    // so a rider in the first half is tilted backwards.
    path = GameObject::Create("Ride")->AddComponent<BezierPath>(
        BezierCurve::ThroughPoints({Vec3(0, 0, 0), Vec3(0, 2, 5), Vec3(0, 0, 10)}), BezierPath::Space::World);
    GameObject* g = GameObject::Create("Player");
    g->SetTag("Player");
    // With physics barred from turning the body, a tilt seen in these tests comes from the ride.
    g->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    g->AddComponent<CapsuleCollider>(0.4f, 1.6f)->SetCenter({0, 0.8f, 0});
    player = g->AddComponent<Player>();
    player->isMainPlayer = true;
  }
  // Makes a trigger zone centred on the given point, 2 wide, 2 high and 1 deep. The isOut flag
  // decides whether it puts a rider on the path or lets one go.
  SetPathTrigger* Gate(Vec3 at, bool isOut) {
    GameObject* zone = GameObject::Create(isOut ? "Off" : "On");
    zone->transform().SetPosition(at);
    zone->AddComponent<BoxCollider>(Vec3(2, 2, 1))->SetTrigger(true);
    auto* gate = zone->AddComponent<SetPathTrigger>();
    gate->creator = path;
    gate->isOut = isOut;
    return gate;
  }
  test::FakeMatchServices services;
  BezierPath* path = nullptr;
  Player* player = nullptr;
};

TEST_F(PathRideTest, AHumanRiderIsCarriedWithoutSteeringAndLetGoUprightAfter) {
  // The zone reaches from y = -0.5 to 1.5 around the origin, where the player already stands, so
  // the ride begins without any walking.
  Gate(Vec3(0, 0.5f, 0), false);
  Frames(3);
  auto* rider = player->GetComponent<PathRider>();
  ASSERT_NE(rider, nullptr);
  EXPECT_TRUE(player->isStopMove);
  Frames(30);
  EXPECT_GT(player->transform().position().y, 0.5f) << "carried up the curve, not fallen";
  // Asserted before the exit appears, because the upright check at the end would prove nothing if
  // the rider had never tilted. 0.99 means more than about 8 degrees.
  ASSERT_LT(player->transform().up().y, 0.99f) << "tilted with the climbing curve";
  // The exit is placed right on the rider, so it is let go in the middle of the curve and not at
  // its end.
  Gate(player->transform().position(), true);
  Frames(3);
  EXPECT_FALSE(rider->curve);
  EXPECT_FALSE(player->isStopMove);
  EXPECT_EQ(player->transform().rotation(), kIdentityRotation) << "upright again";
}

TEST_F(PathRideTest, ARiderFindsItsPlaceOnACurveThatChanges) {
  Gate(Vec3(0, 0.5f, 0), false);
  Frames(3);
  auto* rider = player->GetComponent<PathRider>();
  ASSERT_NE(rider, nullptr);
  path->SetCurve(BezierCurve::ThroughPoints({Vec3(0, 0, -20), Vec3(0, 0, 20)}));
  EXPECT_NEAR(rider->distanceTravelled, path->ClosestDistance(player->transform().position()), 1e-3f);
  EXPECT_GT(rider->distanceTravelled, 15.f) << "measured along the new curve";
}

// The hold is set before the exit is met, to show that an exit releases a rider and leaves alone a
// hold that no ride made.
TEST_F(PathRideTest, WalkingThroughAnExitWithoutRidingChangesNothing) {
  player->isStopMove = true;  // held for another reason
  Gate(Vec3(0, 0.5f, 0), true);
  Frames(3);
  EXPECT_EQ(player->GetComponent<PathRider>(), nullptr);
  EXPECT_TRUE(player->isStopMove);
}

}  // namespace
}  // namespace wr
