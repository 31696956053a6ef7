// The roaming monster alone in a bare scene: it first looks for prey 5 s after it starts and
// then every 3 s, chases the first participant within 10, raises its fist once close and
// sends whoever its blow lands on back to their save point.
#include <gtest/gtest.h>

#include "maps/MonsterMoveRandom.h"
#include "match/Player.h"
#include "match/SavePosition.h"
#include "match/Tags.h"
#include "match/support/FakeMatchServices.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class RoamingMonsterTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    monster = Instantiate("RoamingMonster", Vec3(0, 0, 0))->GetComponent<MonsterMoveRandom>();
    // Held in place: there is no floor here, and its moves are not what these tests are about.
    monster->GetComponent<Rigidbody>()->SetKinematic(true);
  }
  static Player* Participant(const char* tag, Vec3 at) {
    GameObject* g = GameObject::Create("Bean");
    g->SetTag(tag);
    g->transform().SetPosition(at);
    g->AddComponent<Rigidbody>()->SetKinematic(true);
    g->AddComponent<CapsuleCollider>(0.4f, 1.6f);
    g->AddComponent<SavePosition>();
    return g->AddComponent<Player>();
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }

  test::FakeMatchServices services;
  MonsterMoveRandom* monster = nullptr;
};

TEST_F(RoamingMonsterTest, NoticesPreyAtItsScansOnly) {
  Player* bot = Participant("Bot", {0, 0, 8});
  Seconds(MonsterMoveRandom::kFirstScanSeconds - 0.2f);
  EXPECT_FALSE(monster->target) << "before its first look";
  Seconds(0.4f);
  EXPECT_EQ(monster->target.get(), &bot->gameObject());

  GameObject::Destroy(&bot->gameObject());
  Player* later = Participant("Player", {6, 0, 0});
  Seconds(MonsterMoveRandom::kScanSeconds + 0.2f);
  EXPECT_EQ(monster->target.get(), &later->gameObject());
}

TEST_F(RoamingMonsterTest, IgnoresWhatIsOutOfSightOrNoParticipant) {
  Participant("Bot", {0, 0, 10.5f});
  GameObject* crate = GameObject::Create("Crate");
  crate->transform().SetPosition({2, 0, 0});
  crate->AddComponent<BoxCollider>(Vec3(1, 1, 1));
  Seconds(MonsterMoveRandom::kFirstScanSeconds + 0.2f);
  EXPECT_FALSE(monster->target);
}

TEST_F(RoamingMonsterTest, RaisesItsFistCloseToItsPreyAndTheBlowSendsItBack) {
  Player* bot = Participant("Bot", {0, 0, 1.5f});
  bot->savePosition->savePos = Vec3(0, 0, -30);
  Seconds(MonsterMoveRandom::kFirstScanSeconds + 0.2f);
  ASSERT_EQ(monster->target.get(), &bot->gameObject());
  EXPECT_TRUE(monster->animator->GetBool("Attack"));

  bot->transform().SetPosition(monster->hand->transform().position());
  monster->Attack();
  EXPECT_NEAR(bot->transform().position().z, -30, 0.01f) << "back at its save point";
}

class RoamingMonsterBlowSound : public RoamingMonsterTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoamingMonsterBlowSound, FollowsTheSoundEffectsSetting) {
  services.soundOn = GetParam();
  monster->Attack();
  EXPECT_EQ(monster->GetComponent<AudioSource>()->isPlaying(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(EffectsOnOff, RoamingMonsterBlowSound, ::testing::Bool());

}  // namespace
}  // namespace wr
