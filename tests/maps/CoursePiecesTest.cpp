// The pieces the obstacle course adds, each alone in a bare scene: the paper wall that
// topples when a participant runs into it, and the zone round a sweeper that bots step round.
#include <gtest/gtest.h>

#include <string>

#include "maps/FakeWall.h"
#include "maps/ObstaklesZone.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Each piece is built by hand and its collision or trigger handler is called directly, so no test
// depends on two bodies really meeting. Body makes a kinematic participant that stays where it is
// put, Wall hangs a kinematic wall ten units up with nothing under it, and Touch packs a body into
// the argument the wall's handler takes. The wall test then plays frames so that physics acts on
// what the handler changed.
class CoursePiecesTest : public test::EngineTest {
 protected:
  static GameObject* Body(const std::string& tag, Vec3 at) {
    GameObject* g = GameObject::Create("Body");
    g->SetTag(tag);
    g->transform().SetPosition(at);
    g->AddComponent<Rigidbody>()->SetKinematic(true);
    g->AddComponent<CapsuleCollider>(0.4f, 1.6f);
    g->AddComponent<Player>();
    return g;
  }
  static FakeWall* Wall() {
    GameObject* g = GameObject::Create("PaperWall");
    g->transform().SetPosition({0, 10, 0});
    g->AddComponent<BoxCollider>(Vec3(3, 2, 0.2f));
    g->AddComponent<Rigidbody>()->SetKinematic(true);
    return g->AddComponent<FakeWall>();
  }
  static Collision Touch(GameObject& other) {
    Collision c;
    c.collider = other.GetComponent<Collider>();
    c.gameObject = &other;
    return c;
  }
};

struct WallCase {
  const char* tag;
  bool topples;
};
void PrintTo(const WallCase& c, std::ostream* os) { *os << c.tag; }

class PaperWallContact : public CoursePiecesTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(PaperWallContact, StandsUntilAParticipantRunsIntoIt) {
  FakeWall* wall = Wall();
  // Three units off, the body is clear of the wall, so the call below is the only contact.
  GameObject* other = Body(GetParam().tag, {0, 10, -3});
  wall->OnCollisionEnter(Touch(*other));
  // Half a second of free fall takes the wall from y = 10 past 9.5, while one that is still
  // kinematic hangs where it was.
  Frames(30);
  const bool fell = wall->transform().position().y < 9.5f;
  EXPECT_EQ(!wall->rg->isKinematic(), GetParam().topples);
  EXPECT_EQ(fell, GetParam().topples);
}

INSTANTIATE_TEST_SUITE_P(ByTag, PaperWallContact,
                         ::testing::Values(WallCase{"Bot", true}, WallCase{"Player", true},
                                           WallCase{"Obstakles", false}, WallCase{"Untagged", false}));

TEST_F(CoursePiecesTest, SweptGroundTurnsBotsAsideButKeepsAZoneTheyAlreadyAvoid) {
  GameObject* zone = GameObject::Create("SweptGround");
  zone->SetTag(std::string(tags::kObstaklesView));
  zone->AddComponent<BoxCollider>(Vec3(12, 2, 12))->SetTrigger(true);
  auto* swept = zone->AddComponent<ObstaklesZone>();

  GameObject* bot = Body("Bot", {20, 0, 0});
  GameObject* human = Body("Player", {-20, 0, 0});
  GameObject* dodging = Body("Bot", {0, 0, 20});
  GameObject* earlier = GameObject::Create("EarlierZone");
  // Set before the handler runs, so this bot enters while it already avoids another zone, which
  // must stay in place.
  dodging->GetComponent<Player>()->obstaklesNear = earlier;

  // The bodies stand 20 units out and the box reaches 6, so only these calls enter the zone.
  for (GameObject* g : {bot, human, dodging}) swept->OnTriggerEnter(*g->GetComponent<Collider>());
  EXPECT_EQ(bot->GetComponent<Player>()->obstaklesNear.get(), zone);
  EXPECT_FALSE(human->GetComponent<Player>()->obstaklesNear) << "people steer for themselves";
  EXPECT_EQ(dodging->GetComponent<Player>()->obstaklesNear.get(), earlier);
}

}  // namespace
}  // namespace wr
