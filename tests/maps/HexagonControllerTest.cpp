// A hexagon tile of the hex-drop map alone: lit by a first step, burst five seconds into the
// round after it, gone for good with its navmesh cut-out switched on.
#include <gtest/gtest.h>

#include <cmath>

#include "bots/support/StrategyFixture.h"
#include "maps/HexagonController.h"
#include "maps/NavCutManager.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace {

class HexagonTileTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_09);
    gm->isGameStart = false;
    auto* cuts = GameObject::Create("Holes")->AddComponent<NavCutManager>();
    hole = GameObject::Create("Hole", &cuts->transform());
    shards = hole->AddComponent<ParticleSystem>();
    shards->playOnStart = false;
    hole->SetActive(false);
    cuts->navmeshCutList.emplace_back(hole);
    GameObject* g = GameObject::Create("Hexagon");
    g->SetTag("Ground");
    g->AddComponent<BoxCollider>(Vec3(2, 0.6f, 2));
    tile = g->AddComponent<HexagonController>();
    tile->hexagon = GameObject::Create("Normal", &g->transform());
    tile->higObject = GameObject::Create("Lit", &g->transform());
    tile->higObject->SetActive(false);
    tile->navOrder = 0;
    tile->burstFx = shards;
    ref = tile;
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
  Player* Participant(const std::string& tag) {
    GameObject* g = GameObject::Create(tag);
    g->SetTag(tag);
    g->AddComponent<CapsuleCollider>(0.4f, 1.6f);
    auto* p = g->AddComponent<Player>();
    p->target = GameObject::Create("Goal");
    return p;
  }
  void Step(Player& p) {
    Collision c;
    c.collider = p.GetComponent<Collider>();
    c.gameObject = &p.gameObject();
    tile->OnCollisionEnter(c);
  }

  GameObject* hole = nullptr;
  ParticleSystem* shards = nullptr;
  HexagonController* tile = nullptr;
  Ref<HexagonController> ref;
};

struct FuseCase {
  float touchedBeforeStart;  // seconds of the count-down left when the tile was touched
};
void PrintTo(const FuseCase& c, std::ostream* os) { *os << c.touchedBeforeStart << " s before the start"; }

class HexagonFuse : public HexagonTileTest, public ::testing::WithParamInterface<FuseCase> {};

// However early it was touched, a tile bursts 5 s into the running round and is gone 0.1 s
// later, leaving its cut-out on.
TEST_P(HexagonFuse, BurstsFiveSecondsIntoTheRoundAndIsGoneForGood) {
  Step(*Participant("Bot"));
  EXPECT_TRUE(tile->isActive);
  Seconds(GetParam().touchedBeforeStart);
  EXPECT_FALSE(tile->higObject->activeSelf()) << "not lit before the round runs";
  gm->isGameStart = true;
  Seconds(0.1f);
  EXPECT_TRUE(tile->higObject->activeSelf());
  EXPECT_FALSE(tile->hexagon->activeSelf());
  Seconds(HexagonController::kFuseSeconds - 0.2f);
  ASSERT_TRUE(ref);
  EXPECT_FALSE(tile->isExploding);
  EXPECT_FALSE(hole->activeSelf());
  EXPECT_EQ(shards->particleCount(), 0);
  Seconds(0.15f);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(tile->isExploding);
  EXPECT_TRUE(hole->activeSelf()) << "bots stop planning across it as it bursts";
  EXPECT_EQ(shards->particleCount(), HexagonController::kBurstParticles);
  EXPECT_GT(tile->higObject->transform().localScale().x, 1.f) << "the lit look swells";
  Seconds(0.15f);
  EXPECT_FALSE(ref) << "removed";
  EXPECT_TRUE(hole->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Touches, HexagonFuse, ::testing::Values(FuseCase{0}, FuseCase{2.5f}));

TEST_F(HexagonTileTest, ALaterStepNeitherRestartsNorSpeedsTheFuse) {
  gm->isGameStart = true;
  Step(*Participant("Bot"));
  Seconds(3);
  Step(*Participant("Player"));
  Seconds(1.8f);
  EXPECT_TRUE(ref) << "still there 4.8 s after the first step";
  Seconds(0.5f);
  EXPECT_FALSE(ref) << "gone 5.3 s after the first step";
}

TEST_F(HexagonTileTest, OnlyParticipantsLightATile) {
  GameObject* crate = GameObject::Create("Crate");
  crate->AddComponent<BoxCollider>();
  Collision c;
  c.collider = crate->GetComponent<Collider>();
  c.gameObject = crate;
  tile->OnCollisionEnter(c);
  EXPECT_FALSE(tile->isActive);
}

struct HexStepCase {
  const char* tag;
  bool autopiloted;
  bool losesTarget;
};
void PrintTo(const HexStepCase& c, std::ostream* os) {
  *os << c.tag << (c.autopiloted ? " (autopiloted)" : "");
}

class HexagonStep : public HexagonTileTest, public ::testing::WithParamInterface<HexStepCase> {};

// A bot, or the bot brain steering the player, looks for the next fresh tile at once; the
// player's own steering is left alone. Only the first step counts.
TEST_P(HexagonStep, AFreshTileSendsABotLookingAgain) {
  Player* p = Participant(GetParam().tag);
  p->isAutoPiloted = GetParam().autopiloted;
  Step(*p);
  EXPECT_EQ(!p->target, GetParam().losesTarget);
  Player* second = Participant("Bot");
  Step(*second);
  EXPECT_TRUE(second->target) << "a lit tile changes nobody's plans";
}

INSTANTIATE_TEST_SUITE_P(Participants, HexagonStep,
                         ::testing::Values(HexStepCase{"Bot", false, true},
                                           HexStepCase{"Player", false, false},
                                           HexStepCase{"Player", true, true}));

}  // namespace
}  // namespace wr
