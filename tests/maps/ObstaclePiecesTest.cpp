// The obstacle pieces of the survival maps, each alone in a bare scene: the force a piece
// gives and when it acts.
#include <gtest/gtest.h>

#include <cmath>

#include "maps/MoveUpDown.h"
#include "maps/PistonObstankes.h"
#include "maps/RandomActiveAniamtor.h"
#include "maps/RotateStick.h"
#include "maps/SetOffsetAnimation.h"
#include "maps/TrampolineController.h"
#include "match/Player.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavCut.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class ObstaclePiecesTest : public test::EngineTest {
 protected:
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
  // A weightless body of mass 1 with the given tag, so only the piece changes its speed.
  Player* Body(const std::string& tag) {
    GameObject* g = GameObject::Create("Body");
    g->SetTag(tag);
    g->transform().SetPosition({0, 5, 0});
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    g->AddComponent<CapsuleCollider>(0.4f, 1.6f);
    return g->AddComponent<Player>();
  }
  static Collision Touch(Player& p) {
    Collision c;
    c.collider = p.GetComponent<Collider>();
    c.gameObject = &p.gameObject();
    return c;
  }
};

struct BounceCase {
  const char* tag;
  float upSpeed;  // after one physics step
};
void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.tag; }

class TrampolineBounce : public ObstaclePiecesTest, public ::testing::WithParamInterface<BounceCase> {};

// A push of 700 on a body of mass 1 for one 0.02 s step: 14 units a second straight up.
TEST_P(TrampolineBounce, ThrowsParticipantsStraightUp) {
  auto* pad = GameObject::Create("Pad")->AddComponent<TrampolineController>();
  Player* body = Body(GetParam().tag);
  body->rb->SetVelocity({2, 0, 0});
  pad->OnCollisionEnter(Touch(*body));
  Frames(2);
  EXPECT_NEAR(body->rb->velocity().y, GetParam().upSpeed, 0.01f);
  EXPECT_NEAR(body->rb->velocity().x, 2, 0.01f) << "the run carries on";
}

INSTANTIATE_TEST_SUITE_P(Tags, TrampolineBounce,
                         ::testing::Values(BounceCase{"Bot", 14}, BounceCase{"Player", 14},
                                           BounceCase{"Untagged", 0}));

struct SweepCase {
  float ramdomTime;
  int stepsStill;  // physics steps before it turns
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << "waits " << c.ramdomTime << " s"; }

class SweeperStart : public ObstaclePiecesTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweeperStart, TurnsTwoDegreesAStepOnceItsDelayHasRunOut) {
  auto* stick = GameObject::Create("Sweeper")->AddComponent<RotateStick>();
  Frames(1);  // Start draws its own delay and direction
  EXPECT_GE(stick->ramdomTime, 0);
  EXPECT_LE(stick->ramdomTime, RotateStick::kLatestStartSeconds);
  EXPECT_EQ(std::abs(stick->rotationSpeed_y), RotateStick::kSpinPerStep);
  stick->ramdomTime = GetParam().ramdomTime;
  stick->rotationSpeed_y = -RotateStick::kSpinPerStep;
  stick->transform().SetRotation(kIdentityRotation);
  const float step = 0.25f;  // a step that sums exactly; the spin is per step whatever its length
  for (int i = 0; i < GetParam().stepsStill; ++i) stick->FixedUpdate(step);
  EXPECT_FALSE(stick->isActive);
  EXPECT_NEAR(EulerAngles(stick->transform().rotation()).y, 0, 1e-3f);
  for (int i = 0; i < 45; ++i) stick->FixedUpdate(step);
  EXPECT_TRUE(stick->isActive);
  EXPECT_NEAR(EulerAngles(stick->transform().rotation()).y, 360 - 90, 0.05f) << "2 degrees a step";
}

INSTANTIATE_TEST_SUITE_P(Delays, SweeperStart,
                         ::testing::Values(SweepCase{0, 0}, SweepCase{1, 4}, SweepCase{4, 16}));

// The plate sinks after its pause, stays down for another pause and is back after two moves:
// bots may plan across it exactly while it is at its raised height.
TEST_F(ObstaclePiecesTest, ASinkingPlateCutsTheNavmeshWhileItIsAway) {
  GameObject* mount = GameObject::Create("Mount");
  GameObject* plate = GameObject::Create("Plate", &mount->transform());
  plate->transform().SetLocalPosition({0, MoveUpDown::kRaisedHeight, 0});
  GameObject* hole = GameObject::Create("Hole");
  hole->AddComponent<NavCut>(Vec3(5, 1, 5));
  hole->SetActive(false);
  auto* sinking = plate->AddComponent<MoveUpDown>();
  sinking->navCut = hole;
  Seconds(3);
  EXPECT_FALSE(hole->activeSelf()) << "still until started";
  sinking->Active();
  const float p = sinking->pause;
  ASSERT_GE(p, MoveUpDown::kShortestPause);
  ASSERT_LE(p, MoveUpDown::kLongestPause);
  struct Moment {
    float at, height;
    bool cut;
  };
  const float move = MoveUpDown::kMoveSeconds;
  const Moment timeline[] = {{p - 0.1f, MoveUpDown::kRaisedHeight, false},
                             {p + move + 0.1f, MoveUpDown::kLoweredHeight, true},
                             {2 * p + move - 0.1f, MoveUpDown::kLoweredHeight, true},
                             {2 * p + 2 * move + 0.1f, MoveUpDown::kRaisedHeight, false},
                             {3 * p + 3 * move + 0.1f, MoveUpDown::kLoweredHeight, true}};
  float now = 0;
  for (const Moment& m : timeline) {
    Seconds(m.at - now);
    now = m.at;
    SCOPED_TRACE(m.at);
    EXPECT_NEAR(plate->transform().localPosition().y, m.height, 0.05f);
    EXPECT_EQ(hole->activeSelf(), m.cut);
  }
  Seconds(p + move / 2);  // half way up again: still away
  EXPECT_LT(plate->transform().localPosition().y, MoveUpDown::kCutBelowHeight);
  EXPECT_TRUE(hole->activeSelf());
}

// The piston's head is solid only while its own animation has it struck out.
TEST_F(ObstaclePiecesTest, ThePistonHeadIsSolidOnlyWhileItIsOut) {
  GameObject* piston = Instantiate("Piston");
  ASSERT_NE(piston, nullptr);
  auto* head = piston->GetComponent<PistonObstankes>();
  ASSERT_TRUE(head->m_collider);
  EXPECT_TRUE(head->m_collider->gameObject().CompareTag("Obstakles"));
  Transform& face = head->m_collider->transform();
  const float rest = face.localPosition().z;
  struct Moment {
    float at;
    bool solid, out;
  };
  // Strike at 1.3 s, fully out by 1.45 s, back in by 2.9 s of a 3.2 s stroke.
  const Moment stroke[] = {
      {1.2f, false, false}, {1.6f, true, true}, {2.0f, true, true}, {3.0f, false, false}, {4.8f, true, true}};
  float now = 0;
  for (const Moment& m : stroke) {
    Seconds(m.at - now);
    now = m.at;
    SCOPED_TRACE(m.at);
    EXPECT_EQ(head->m_collider->enabled(), m.solid);
    EXPECT_EQ(face.localPosition().z > rest + 1.5f, m.out);
  }
}

TEST_F(ObstaclePiecesTest, AnAnimatedObstacleStartsWithinFourSecondsAndOnlyThen) {
  for (int i = 0; i < 6; ++i) {
    GameObject* piston = Instantiate("Piston");
    auto* starter = piston->AddComponent<RandomActiveAniamtor>();
    Animator* animator = piston->GetComponent<Animator>();
    const float delay = starter->ramdomTime;
    EXPECT_EQ(delay, std::floor(delay));
    EXPECT_LE(delay, RandomActiveAniamtor::kLatestStartSeconds);
    EXPECT_FALSE(animator->enabled());
    Seconds(delay + 0.05f);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(starter->isActive);
  }
}

TEST_F(ObstaclePiecesTest, AnOffsetAnimationStartsPartWayThroughItsState) {
  for (float offset : {0.f, 0.33f, 0.66f}) {
    GameObject* piston = Instantiate("Piston");
    auto* wave = piston->AddComponent<SetOffsetAnimation>();
    wave->titleAnim = "Strike";
    wave->offsetAnim = offset;
    wave->animSpeed = 2;
    Frames(1);
    Animator* animator = piston->GetComponent<Animator>();
    EXPECT_EQ(animator->speed, 2);
    EXPECT_EQ(animator->CurrentState(), "Strike");
    EXPECT_NEAR(animator->NormalizedTime(), offset, 0.02f);
  }
}

}  // namespace
}  // namespace wr
