// The guard monster alone in a bare match: caged until the last bar of its gate is down, then
// it hunts the nearest participant, yet never beyond 15 from its home.
#include <gtest/gtest.h>

#include "maps/ActiveMonster.h"
#include "maps/MonsterController.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/support/FakeMatchServices.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Builds a match by hand, with a guard inside a cage object and no participants but those a test
// adds. The gate test releases the guard through ActiveMonster, while the range tests call Init
// themselves and then move it away from home. Participant puts a body into the manager's
// playerList, where the guard finds its prey, so it must be called before the frames in which a
// target is expected.
class GuardMonsterTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    Frames(1);
    // The manager may have made a player of its own in its first frame. It is removed and the list
    // emptied, so that nobody but the test's participants can be hunted.
    if (gm->player) GameObject::Destroy(&gm->player->gameObject());
    gm->playerList.clear();
    gm->itemPosList = {Vec3(0), Vec3(0), Vec3(0)};  // home at the origin
    GameObject* cage = GameObject::Create("Cage");
    // Created as a child of the cage, so that the gate test can tell its release by the parent
    // becoming null.
    guard = Instantiate("GuardMonster", Vec3(0), kIdentityRotation, &cage->transform())
                ->GetComponent<MonsterController>();
    guard->GetComponent<Rigidbody>()->SetKinematic(true);  // no floor here; moves are not tested
  }
  Player* Participant(Vec3 at) {
    GameObject* g = GameObject::Create("Bean");
    g->SetTag("Bot");
    g->transform().SetPosition(at);
    // Kinematic, so it stays where the test puts it although there is no floor.
    g->AddComponent<Rigidbody>()->SetKinematic(true);
    g->AddComponent<CapsuleCollider>(0.4f, 1.6f);
    auto* p = g->AddComponent<Player>();
    gm->playerList.emplace_back(p);
    return p;
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  MonsterController* guard = nullptr;
};

TEST_F(GuardMonsterTest, TheGateLetsItOutWhenItsLastBarIsDown) {
  auto* gate = GameObject::Create("Gate");
  gate->AddComponent<BoxCollider>(Vec3(4, 2, 1))->SetTrigger(true);
  auto* release = gate->AddComponent<ActiveMonster>();
  release->monsterController = guard;
  for (int i = 0; i < 5; ++i) {
    GameObject* bar = GameObject::Create("Bar", &gate->transform());
    // The bars stand 1 apart at local height 2 and sink towards 0.
    bar->transform().SetLocalPosition({static_cast<float>(i), 2, 0});
    release->gateParts.emplace_back(bar);
  }
  Player* runner = Participant({0, 0, 8});
  // The runner stands 8 away from the gate's trigger box, so the entry is reported by hand.
  release->OnTriggerEnter(*runner->GetComponent<Collider>());
  // The bars sink one after another, kBarSeconds each. After 4.5 of these spans bars 0 to 3 are
  // down and the fifth is halfway.
  Frames(static_cast<int>(4.5f * ActiveMonster::kBarSeconds * 60));
  EXPECT_FALSE(guard->isActive) << "a bar still stands";
  EXPECT_LT(release->gateParts[3]->transform().localPosition().y, 0.01f);
  // Has to cover the half span left for the last bar, so a longer kBarSeconds may need more frames
  // here.
  Frames(40);
  EXPECT_TRUE(guard->isActive);
  EXPECT_EQ(guard->transform().parent(), nullptr) << "out of its cage";
}

struct GuardRangeCase {
  float fromHome;
  bool hunts;
};
void PrintTo(const GuardRangeCase& c, std::ostream* os) { *os << c.fromHome << " from home"; }

class GuardRange : public GuardMonsterTest, public ::testing::WithParamInterface<GuardRangeCase> {};

TEST_P(GuardRange, HuntsNearItsHomeAndTurnsBackBeyond) {
  // The farther one joins first, so taking the first of the list would fail. From (14.9, 0, 0) it
  // is about 33.5 away, the other about 24.9.
  Participant({0, 0, 30});
  Player* near = Participant({0, 0, 20});
  guard->Init();
  guard->transform().SetPosition({GetParam().fromHome, 0, 0});
  Frames(3);
  if (GetParam().hunts) {
    EXPECT_EQ(guard->target.get(), &near->gameObject());
    EXPECT_EQ(guard->ai->destination(), near->transform().position());
  } else {
    EXPECT_FALSE(guard->target);
    EXPECT_EQ(guard->ai->destination(), Vec3(0)) << "walking home";
  }
}

// One case on either side of the limit of 15.
INSTANTIATE_TEST_SUITE_P(Home, GuardRange,
                         ::testing::Values(GuardRangeCase{14.9f, true}, GuardRangeCase{15.1f, false}));

class GuardBlowSound : public GuardMonsterTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GuardBlowSound, FollowsTheSoundEffectsSetting) {
  services.soundOn = GetParam();
  // The sound is checked straight after the blow with no frame between, so the setting must be in
  // place before this call.
  guard->Attack();
  EXPECT_EQ(guard->GetComponent<AudioSource>()->isPlaying(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(EffectsOnOff, GuardBlowSound, ::testing::Bool());

}  // namespace
}  // namespace wr
