/*
 * Runs spawned pets beside a physics character on a small nav mesh and watches how they follow,
 * rest, jump and disappear. A pet reconsiders its state at a look, once every kFramesPerLook
 * frames, so most timing here is in whole looks, while the owner is steered through its position
 * and velocity. A pet's life is tied to its owner: deactivating the owner removes it. The random
 * spawning for bots is checked last.
 */
#include <set>

#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/PhysicsScene.h"
#include "progression/PetManager.h"
#include "progression/PetSpawner.h"

namespace wr {
namespace {

class PetFollowTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test::MakeStaticBox("Floor", {0, -0.5f, 0}, {60, 1, 60});
    // The floor has to exist before Build, which bakes the walkable mesh from it; the owner comes
    // after, so its own body is no part of the mesh.
    auto* surface = GameObject::Create("MAP")->AddComponent<NavMeshSurface>();
    surface->settings.agentRadius = 0.3f;
    surface->settings.agentHeight = 1.f;
    ASSERT_TRUE(surface->Build());
    body = test::MakeCharacter("Owner", {0, 0, 0});
    owner = &body->gameObject();
  }
  // Gives the new pet one frame to start up. An order without a model yields null, so a caller
  // passing one must test the result.
  PetManager* SpawnPet(int order) {
    PetManager* pet = PetSpawner::Spawn(*owner, order);
    Frames(1);
    return pet;
  }
  // Lets `n` of the pet's looks (one every 60 frames) go by.
  void Looks(int n) { Frames(n * PetManager::kFramesPerLook); }

  Rigidbody* body = nullptr;
  GameObject* owner = nullptr;
};

TEST_F(PetFollowTest, APetStartsBesideItsCharacterWithItsOwnModel) {
  PetManager* pet = SpawnPet(4);
  ASSERT_NE(pet, nullptr);
  EXPECT_TRUE(pet->isActive);
  for (std::size_t i = 0; i < pet->petContents.size(); ++i)
    EXPECT_EQ(pet->petContents[i]->gameObject().activeSelf(), i == 4u) << i;
  EXPECT_GE(pet->offset.x, -0.2f);
  EXPECT_LE(pet->offset.x, 0.5f);
  EXPECT_GE(pet->offset.z, 0.2f);
  EXPECT_LE(pet->offset.z, 0.5f);
  // The widest offset allowed above is 0.5 on both axes, a distance of about 0.71, so 0.8 leaves a
  // little room for the first frame.
  EXPECT_LT(glm::length(Horizontal(pet->transform().position() - owner->transform().position())), 0.8f);
}

TEST_F(PetFollowTest, AModelThatDoesNotExistOrNoCharacterRemovesThePet) {
  EXPECT_EQ(SpawnPet(99), nullptr);
  EXPECT_EQ(SpawnPet(-1), nullptr);
  GameObject* obj = Instantiate(PetSpawner::kTemplate);
  // The Ref turns false once its object is destroyed; the raw pointer would stay non-null and tell
  // nothing.
  Ref<GameObject> alive = obj;
  obj->GetComponent<PetManager>()->Init(nullptr, 0);
  Frames(1);
  EXPECT_FALSE(alive);
}

TEST_F(PetFollowTest, StandingStillTwoLooksMakesThePetRestAndMovingWakesIt) {
  PetManager* pet = SpawnPet(0);
  Looks(1);
  EXPECT_FALSE(pet->isRest);
  Looks(1);
  EXPECT_TRUE(pet->isRest);
  Frames(5);
  EXPECT_TRUE(pet->petContents[0]->GetBool("Rest"));
  Vec3 oldOffset = pet->offset;
  body->SetVelocity({3, 0, 0});
  pet->CheckRest();
  EXPECT_FALSE(pet->isRest);
  EXPECT_GE(pet->timeToRest, 3);
  EXPECT_LE(pet->timeToRest, 5);
  EXPECT_NE(pet->offset, oldOffset);
}

TEST_F(PetFollowTest, ThePetRunsAfterItsCharacterOnTheNavMesh) {
  PetManager* pet = SpawnPet(1);
  const Vec3 spot{6, 0, 4};
  // Collected over all frames, because the pet may have stopped running by the end of the loop.
  bool ran = false;
  for (int frame = 0; frame < 12 * PetManager::kFramesPerLook; ++frame) {
    // The owner keeps walking on the spot, so the pet never settles down to rest.
    owner->transform().SetPosition(spot);
    body->SetVelocity({1, 0, 0});
    Frames(1);
    ran = ran || pet->petContents[1]->GetBool("Run");
  }
  EXPECT_TRUE(ran);
  EXPECT_FALSE(pet->isRest);
  EXPECT_LT(glm::length(Horizontal(pet->transform().position() - spot)), 1.5f);
}

TEST_F(PetFollowTest, APetLeftFarBehindIsPutBackBesideItsCharacter) {
  PetManager* pet = SpawnPet(2);
  for (int frame = 0; frame < PetManager::kFramesPerLook; ++frame) {
    owner->transform().SetPosition({25, 0, 0});
    body->SetVelocity({1, 0, 0});
    Frames(1);
  }
  EXPECT_LT(glm::length(Horizontal(pet->transform().position() - owner->transform().position())), 1.f);
}

TEST_F(PetFollowTest, APetInTheAirIgnoresJumpPointsUntilItLands) {
  PetManager* pet = SpawnPet(3);
  Frames(10);
  pet->JumpForward(true);
  EXPECT_FALSE(pet->isGround);
  Frames(2);
  // Gravity can only lower this speed, so a higher reading after the second call would mean
  // another push.
  float rising = pet->rb->velocity().y;
  EXPECT_GT(rising, 1.f);
  pet->JumpForward(true);
  Frames(1);
  EXPECT_LE(pet->rb->velocity().y, rising) << "no second push while airborne";
  Frames(60);
  EXPECT_TRUE(pet->isGround) << "the landing event of the jump clip";
}

TEST_F(PetFollowTest, ThePetGoesWhenItsCharacterGoes) {
  PetManager* pet = SpawnPet(0);
  Ref<PetManager> alive = pet;
  owner->SetActive(false);
  Frames(2);
  EXPECT_FALSE(alive);
}

TEST_F(PetFollowTest, BotsBringPetsOnlyAfterTheFirstRunAndThenOneInFive) {
  // With a one-in-five chance, fifty misses in a row would come up about once in 70,000 tries, so
  // fifty nulls show that the step holds pets back.
  for (int step : {0, 5, 11})
    for (int i = 0; i < 50; ++i) ASSERT_EQ(PetSpawner::SpawnForBot(*owner, step), nullptr) << step;
  // The fixed seed makes the draws repeatable. One in five of 300 is 60, and the bounds of 35 and
  // 85 lie about 3.6 standard deviations (6.9 each) away.
  Random::Seed(7);
  int withPet = 0;
  std::set<int> models;
  for (int i = 0; i < 300; ++i) {
    PetManager* pet = PetSpawner::SpawnForBot(*owner, 12);
    if (!pet) continue;
    ++withPet;
    ASSERT_GE(pet->petOrder, 0);
    ASSERT_LT(static_cast<std::size_t>(pet->petOrder), pet->petContents.size());
    EXPECT_TRUE(pet->petContents[pet->petOrder]->gameObject().activeSelf());
    EXPECT_EQ(pet->target_Follow.get(), owner);
    models.insert(pet->petOrder);
    GameObject::Destroy(&pet->gameObject());
  }
  EXPECT_GT(withPet, 35);
  EXPECT_LT(withPet, 85);
  EXPECT_GT(models.size(), 5u) << "models are drawn among all pets";
}

}  // namespace
}  // namespace wr
