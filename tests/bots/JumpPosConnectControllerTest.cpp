// Jump zones at the gaps: a connector zone makes any bot brain leap (again while it stands
// in it); jump points are taken here only by a brain piloting a human participant.
#include <gtest/gtest.h>

#include "bots/BotController.h"
#include "bots/JumpPosConnectController.h"
#include "match/GameManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class JumpPosConnectControllerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject::Create("GameManager")->AddComponent<GameManager>()->mapID = MapID::MAP_19;
    Frames(1);
  }
  // A body on the ground, steered by its own brain or by a pilot brain.
  Player* Body(bool piloted) {
    GameObject* g = GameObject::Create(piloted ? "Player" : "Bot");
    g->SetTag(piloted ? "Player" : "Bot");
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    g->AddComponent<NavAgent>();
    if (piloted) {
      Player* human = g->AddComponent<Player>();
      human->isMainPlayer = true;
      g->AddComponent<BotController>(*human)->InitPilot();
      return human;
    }
    auto* bot = g->AddComponent<BotController>();
    bot->Init(0);
    return bot;
  }
  Collider& ZoneTagged(const char* tag) {
    GameObject* z = GameObject::Create(tag);
    z->SetTag(tag);
    auto* box = z->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    return *box;
  }
  static JumpPosConnectController& Connector(Player& body) {
    return *body.GetComponent<JumpPosConnectController>();
  }
  // Whether the body took off: airborne and rising after the force has acted for a step.
  bool TookOff(Player& body) {
    Frames(2);
    return !body.isGround && body.rb->velocity().y > 1.f;
  }

  test::FakeMatchServices services;
};

TEST_F(JumpPosConnectControllerTest, ConnectorZoneMakesTheBotLeapAndRetryWhileInside) {
  Player* bot = Body(false);
  Collider& zone = ZoneTagged("JumpPosConnect");
  Connector(*bot).OnTriggerEnter(zone);
  EXPECT_TRUE(TookOff(*bot));

  bot->isGround = true;
  bot->rb->SetVelocity(vec3::zero);
  Connector(*bot).OnTriggerStay(zone);
  EXPECT_TRUE(TookOff(*bot));

  // In the air a second notice changes nothing.
  const Vec3 rising = bot->rb->velocity();
  Connector(*bot).OnTriggerStay(zone);
  Frames(1);
  EXPECT_LE(bot->rb->velocity().y, rising.y);
}

TEST_F(JumpPosConnectControllerTest, JumpPointsAreTakenHereOnlyByAPilot) {
  struct Row {
    bool piloted;
    const char* tag;
    bool jumps;
  };
  for (Row r : {Row{true, "JumpPoint", true}, Row{true, "JumpUpPoint", true}, Row{false, "JumpPoint", false},
                Row{false, "JumpUpPoint", false}, Row{true, "SavePos", false}}) {
    Player* body = Body(r.piloted);
    Connector(*body).OnTriggerEnter(ZoneTagged(r.tag));
    EXPECT_EQ(TookOff(*body), r.jumps) << r.tag << (r.piloted ? " piloted" : " bot");
  }
}

}  // namespace
}  // namespace wr
