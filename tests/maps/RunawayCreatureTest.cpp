// The creature hunt's pieces: the runaway creature, its group, its nearest-chaser finder and
// the cage, each driven by the notices the physics world would send.
#include <gtest/gtest.h>

#include "maps/CageEnemy.h"
#include "maps/EnemyAnphabet.h"
#include "maps/EnemyManager.h"
#include "match/FindTarget.h"
#include "match/support/MatchFixture.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace wr {
namespace {

// Participants from Chaser are handed straight to the trigger and collision handlers of the
// creature, its finder and the cage, so no test waits for real contact. What a handler changes
// itself is read back at once, while steering and destruction are read after Frames(1). The
// finder's choice feeds the creature's flight, and isGrab links catching to delivery: a catch sets
// it and the cage clears it.
class RunawayCreatureTest : public test::MatchTest {
 protected:
  // A participant body with its capsule, placed at `at`.
  Player* Chaser(int row, Vec3 at) {
    Player* p = AddParticipant(row);
    p->transform().SetPosition(at);
    p->gameObject().AddComponent<CapsuleCollider>(0.4f, 1.6f);
    return p;
  }
  // Dereferenced without a check, so the player needs a collider first, which Chaser adds.
  Collider& CapsuleOf(Player* p) { return *p->GetComponent<Collider>(); }
  // Fills in just the collider and the object; every other field keeps its default.
  Collision Touch(Player* p) {
    Collision c;
    c.collider = &CapsuleOf(p);
    c.gameObject = &p->gameObject();
    return c;
  }
  EnemyAnphabet* Creature(Vec3 at, Transform* parent = nullptr) {
    GameObject* g = Instantiate("EnemyAnphabet", at, kIdentityRotation, parent);
    return g->GetComponent<EnemyAnphabet>();
  }
};

TEST_F(RunawayCreatureTest, FleesOneUnitStraightAwayFromTheNearestChaserAndStopsWithout) {
  EnemyAnphabet* creature = Creature({0, 0, 0});
  Player* chaser = Chaser(0, {3, 0, 4});
  creature->findTarget->OnTriggerEnter(CapsuleOf(chaser));
  Frames(1);
  // Read after the frame, in case the creature has already moved. From the origin with the chaser
  // at (3, 0, 4), 5 units off, the way out is about (-0.6, 0, -0.8).
  const Vec3 here = creature->transform().position();
  const Vec3 away = glm::normalize(here - chaser->transform().position());
  EXPECT_NEAR(glm::length(creature->ai->destination() - (here + away)), 0, 0.05f);
  EXPECT_FALSE(creature->ai->isStopped());

  creature->findTarget->OnTriggerExit(CapsuleOf(chaser));
  Frames(1);
  EXPECT_TRUE(creature->ai->isStopped());
}

TEST_F(RunawayCreatureTest, FinderKeepsTheNearestWatchedBodyWithinHundredUnits) {
  EnemyAnphabet* creature = Creature({0, 0, 0});
  FindTarget& finder = *creature->findTarget;
  Player* far = Chaser(0, {0, 0, 8});
  Player* near = Chaser(1, {0, 0, 2});
  Player* beyond = Chaser(2, {0, 0, 150});
  finder.OnTriggerEnter(CapsuleOf(far));
  EXPECT_EQ(finder.targetNearest.get(), &far->gameObject());
  finder.OnTriggerEnter(CapsuleOf(near));
  finder.OnTriggerEnter(CapsuleOf(near));  // a second notice for the same body changes nothing
  // The two are far and near; the repeated notice must not add a third entry.
  EXPECT_EQ(finder.oppenents.size(), 2u);
  EXPECT_EQ(finder.targetNearest.get(), &near->gameObject());
  finder.OnTriggerExit(CapsuleOf(near));
  // With near gone the choice falls back to far, 8 units away, so leaving also triggers a new
  // choice.
  EXPECT_EQ(finder.targetNearest.get(), &far->gameObject());
  // Two bodies, neither closer than 100: the last choice stays.
  finder.OnTriggerExit(CapsuleOf(far));
  finder.OnTriggerEnter(CapsuleOf(beyond));
  // Moved before its notice, so the finder measures 120. That is nearer than the other body's 150,
  // yet it must not take over because it is not under 100.
  far->transform().SetPosition({0, 0, 120});
  finder.OnTriggerEnter(CapsuleOf(far));
  EXPECT_EQ(finder.targetNearest.get(), &beyond->gameObject());
  // Untagged bodies are not watched.
  far->gameObject().SetTag("Untagged");
  finder.OnTriggerExit(CapsuleOf(far));
  // The exit notice is ignored too once the tag is gone, so far stays in the list beside beyond.
  EXPECT_EQ(finder.oppenents.size(), 2u);
}

TEST_F(RunawayCreatureTest, OnlyAnEmptyHandedParticipantCatchesIt) {
  EnemyAnphabet* creature = Creature({0, 0, 0});
  // The reference turns false once the creature is destroyed, so it can be tested when the raw
  // pointer no longer may be used.
  Ref<GameObject> body = &creature->gameObject();
  Player* carrier = Chaser(0, {0.5f, 0, 0});
  carrier->isGrab = true;
  creature->OnCollisionEnter(Touch(carrier));
  Frames(1);
  // Fatal on failure, because the steps below call into the creature again.
  ASSERT_TRUE(body);

  Player* catcher = Chaser(1, {-0.5f, 0, 0});
  creature->OnCollisionEnter(Touch(catcher));
  Player* late = Chaser(2, {0, 0, 0.5f});
  // No frame has run since the first catch, so the creature can still be called; the catch must
  // count once.
  creature->OnCollisionEnter(Touch(late));  // same step, second catcher
  Frames(1);
  EXPECT_TRUE(catcher->isGrab);
  EXPECT_FALSE(late->isGrab);
  EXPECT_FALSE(body);
}

TEST_F(RunawayCreatureTest, GroupAnswersNearestAndRandomAmongLiveCreatures) {
  GameObject* group = GameObject::Create("Enemies");
  auto* manager = group->AddComponent<EnemyManager>();
  // Being a child of the group is the only link the test gives the manager to its creatures.
  EnemyAnphabet* a = Creature({10, 0, 0}, &group->transform());
  EnemyAnphabet* b = Creature({4, 0, 0}, &group->transform());
  EXPECT_EQ(manager->GetNearestEnemy({0, 0, 0}), b);
  GameObject::Destroy(&b->gameObject());
  // The frame lets the destruction take effect before the group is asked again.
  Frames(1);
  EXPECT_EQ(manager->GetNearestEnemy({0, 0, 0}), a);
  // With one creature left the random pick has a single possible answer.
  EXPECT_EQ(manager->GetRandomEnemy(), a);
  GameObject::Destroy(&a->gameObject());
  Frames(1);
  EXPECT_EQ(manager->GetNearestEnemy({0, 0, 0}), nullptr);
  EXPECT_EQ(manager->GetRandomEnemy(), nullptr);
}

TEST_F(RunawayCreatureTest, CageTakesDeliveriesOnlyFromCarriersAndShowsOneFigureEach) {
  GameObject* pen = Instantiate("CageEnemy", {0, 0, 0});
  auto* cage = pen->GetComponent<CageEnemy>();
  // Entries 0 and 1 are indexed below.
  ASSERT_GE(cage->enemeyList.size(), 2u);
  Player* emptyHanded = Chaser(0, {2, 0, 0});
  cage->OnTriggerEnter(CapsuleOf(emptyHanded));
  EXPECT_EQ(cage->enemyCount, 0);
  EXPECT_FALSE(cage->enemeyList[0]->activeSelf());

  Player* carrier = Chaser(1, {-2, 0, 0});
  carrier->isGrab = true;
  cage->OnTriggerEnter(CapsuleOf(carrier));
  EXPECT_FALSE(carrier->isGrab);
  EXPECT_EQ(cage->enemyCount, 1);
  EXPECT_TRUE(cage->enemeyList[0]->activeSelf());
  EXPECT_FALSE(cage->enemeyList[1]->activeSelf());
  // Once the figures run out deliveries still count.
  cage->enemyCount = static_cast<int>(cage->enemeyList.size());
  // The first delivery emptied the carrier's hands, so they are filled again; otherwise the cage
  // would ignore this visit.
  carrier->isGrab = true;
  cage->OnTriggerEnter(CapsuleOf(carrier));
  // The count may pass the number of figures, so it cannot be used as an index into the list
  // unchecked.
  EXPECT_EQ(cage->enemyCount, static_cast<int>(cage->enemeyList.size()) + 1);
}

}  // namespace
}  // namespace wr
