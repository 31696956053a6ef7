// The stomping giant in a bare match on a flat floor: it locks on to the first runner that
// comes into sight, charges there and strikes with the attack its sequence names; the
// strike's end sends it back to turning. Only those its mallet reaches are knocked over.
#include <gtest/gtest.h>

#include "maps/MonsterClicked.h"
#include "match/CheckCollision.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/support/FakeMatchServices.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class StompingGiantTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    Frames(1);
    if (gm->player) GameObject::Destroy(&gm->player->gameObject());
    gm->itemPosList = {Vec3(0), Vec3(0)};  // the arena round the origin
    gm->isGameStart = true;
    GameObject::Create("Floor")->AddComponent<BoxCollider>(Vec3(60, 1, 60))->SetCenter({0, -0.5f, 0});
    giant = Instantiate("StompingGiant", Vec3(0), kIdentityRotation)->GetComponent<MonsterClicked>();
  }
  Player* Runner(Vec3 at) {
    GameObject* g = GameObject::Create("Bean");
    g->SetTag("Bot");
    g->transform().SetPosition(at);
    g->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    g->AddComponent<CapsuleCollider>(0.4f, 1.6f)->SetCenter({0, 0.8f, 0});
    auto* contacts = g->AddComponent<CheckCollision>();
    auto* p = g->AddComponent<Player>();
    p->checkCollision = contacts;
    contacts->player = p;
    return p;
  }
  // Steps until the giant is back to turning; returns the frames it took, or -1.
  int FramesUntilIdle(int limit) {
    for (int f = 1; f <= limit; ++f) {
      Frames(1);
      if (!giant->isReadyAttack) return f;
    }
    return -1;
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  MonsterClicked* giant = nullptr;
};

TEST_F(StompingGiantTest, TurnsOnTheSpotWithItsMalletHarmlessUntilSomebodyComes) {
  const Quat before = giant->transform().rotation();
  Frames(30);
  EXPECT_FALSE(giant->isReadyAttack);
  EXPECT_FALSE(giant->hitCollider->enabled());
  EXPECT_EQ(giant->transform().position(), Vec3(0));
  EXPECT_GT(glm::degrees(glm::angle(glm::inverse(before) * giant->transform().rotation())), 20.f);
}

TEST_F(StompingGiantTest, IgnoresRunnersOutsideItsArena) {
  gm->itemPosList[MonsterClicked::kArenaAnchor] = Vec3(0, 0, -30);
  Runner({0, 0, 5});
  Frames(5);
  EXPECT_FALSE(giant->isReadyAttack);
}

struct StrikeCase {
  int attackType;
  const char* state;
  float eventSeconds;  // from the strike's start to its end event
};
void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.state; }

class GiantStrike : public StompingGiantTest, public ::testing::WithParamInterface<StrikeCase> {};

// The runner stays where it was seen; a bystander seven units off it is out of every reach.
TEST_P(GiantStrike, ChargesToThePointStrikesThereAndTurnsAgainAtTheStrikesEnd) {
  giant->random03List = {0, GetParam().attackType};
  Player* runner = Runner({0, 0, 5});
  Frames(2);
  ASSERT_TRUE(giant->isReadyAttack);
  Player* bystander = Runner({7, 0, 5});
  Animator* animator = giant->animator.get();
  int charge = 0;
  while (animator->CurrentState() != GetParam().state && charge < 60) {
    Frames(1);
    ++charge;
  }
  ASSERT_LT(charge, 60) << "no strike";
  EXPECT_TRUE(giant->hitCollider->enabled());
  EXPECT_LT(Distance(giant->transform().position(), Vec3(0, 0, 5)), MonsterClicked::kStrikeRange);
  const int strike = FramesUntilIdle(200);
  EXPECT_NEAR(strike / 60.f, GetParam().eventSeconds, 0.15f);
  EXPECT_TRUE(runner->isRagdoll) << "under the mallet";
  EXPECT_FALSE(bystander->isRagdoll);
  Frames(1);
  EXPECT_FALSE(giant->hitCollider->enabled());
}

INSTANTIATE_TEST_SUITE_P(Attacks, GiantStrike,
                         ::testing::Values(StrikeCase{0, "Smash", 1.65f}, StrikeCase{1, "Sweep", 1.85f},
                                           StrikeCase{2, "Pound", 1.95f}));

struct DrawCase {
  std::vector<int> list;
  int maxValue;
  std::vector<int> draws;
};
void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << "below " << c.maxValue << " from " << c.list.size();
}

class GiantDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(GiantDraw, SkipsValuesAtTheLimitExceptWhenTheDrawWrapsToTheFirst) {
  MonsterClicked giant;
  giant.random03List = GetParam().list;
  std::vector<int> draws;
  for (std::size_t i = 0; i < GetParam().draws.size(); ++i)
    draws.push_back(giant.RandomValue03Number(GetParam().maxValue));
  EXPECT_EQ(draws, GetParam().draws);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, GiantDraw,
    ::testing::Values(DrawCase{{0, 2, 1, 3, 1, 0}, 3, {2, 1, 1, 0, 0, 2}},  // 3 skipped; the wrap gives 0
                      DrawCase{{0, 2, 1, 3, 1, 0}, 2, {1, 1, 0, 0, 1}},     // 2 and 3 skipped
                      DrawCase{{3, 1, 2}, 3, {1, 2, 3, 1}},                 // the first value, untested
                      DrawCase{{3, 3, 3}, 2, {0, 0}}));                     // nothing below: no hang

}  // namespace
}  // namespace wr
