// Projectile dispensers side by side, aimed along +x: they hold their ball until started,
// then fire every second plus their delay, the shots' strength following the session's
// shared multipliers in the order the dispensers fire. The tile rows' zone starts them.
#include <gtest/gtest.h>

#include "maps/Dispenser.h"
#include "maps/ManagerModular.h"
#include "online/NetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

constexpr float kDispenserPower = 10;  // a ball of mass 1 leaves at 10 units per second at multiplier 1

class DispenserTest : public test::EngineTest {
 protected:
  struct Shot {
    float seconds;  // after the start
    float speed;
  };
  void SetUp() override {
    EngineTest::SetUp();
    GameObject::Create("NetworkManager")->AddComponent<NetworkManager>();  // fresh shared cursors
  }
  Dispenser* Make(float z, float delay) {
    auto* d = Instantiate("Dispenser", Vec3(0, 2, z), Euler(0, 0, -90))->GetComponent<Dispenser>();
    d->shootingDelay = delay;
    d->power = kDispenserPower;
    return d;
  }
  // Plays until `count` shots have left, noting when and how fast, in the order they left.
  std::vector<Shot> Watch(std::vector<Dispenser*> dispensers, std::size_t count, int limit) {
    std::vector<Shot> shots;
    std::vector<Ref<GameObject>> loaded(dispensers.size());
    const double start = Time::time();
    for (int f = 0; f < limit && shots.size() < count; ++f) {
      for (std::size_t i = 0; i < dispensers.size(); ++i) loaded[i] = dispensers[i]->currentArrow;
      Frames(1);
      for (std::size_t i = 0; i < dispensers.size(); ++i)
        if (loaded[i] && !dispensers[i]->currentArrow)
          shots.push_back(
              {static_cast<float>(Time::time() - start), loaded[i]->GetComponent<Rigidbody>()->velocity().x});
    }
    return shots;
  }
};

TEST_F(DispenserTest, HoldsItsBallUntilStartedThenFiresEverySecondPlusItsDelay) {
  Dispenser* d = Make(0, 0.5f);
  Frames(120);
  ASSERT_TRUE(d->currentArrow) << "loaded at start";
  EXPECT_TRUE(d->currentArrow->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_NEAR(d->currentArrow->transform().position().y, 2, 1.5f) << "held in the muzzle";
  d->Active();
  const auto shots = Watch({d}, 2, 300);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[0].seconds, 0.5f, 0.05f);
  EXPECT_NEAR(shots[1].seconds, 0.5f + 1 + 0.5f, 0.08f);
}

TEST_F(DispenserTest, TwoStartedTogetherDrawTheSharedMultipliersInTheOrderTheyFire) {
  Dispenser* first = Make(0, 0.1f);
  Dispenser* second = Make(3, 0.3f);
  Frames(1);
  first->Active();
  second->Active();
  const auto shots = Watch({first, second}, 6, 400);
  const std::vector<float> expected{1.0f, 0.8f, 1.2f, 0.8f, 0.9f, 1.1f};
  ASSERT_EQ(shots.size(), expected.size());
  for (std::size_t i = 0; i < shots.size(); ++i)
    EXPECT_NEAR(shots[i].speed, kDispenserPower * expected[i], 0.15f) << i;
}

TEST_F(DispenserTest, TheFirstRunnerIntoTheRowsZoneStartsEveryDispenser) {
  auto* zone = GameObject::Create("TileRows");
  zone->AddComponent<BoxCollider>(Vec3(4, 2, 4))->SetTrigger(true);
  auto* manager = zone->AddComponent<ManagerModular>();
  manager->dispensers = {Make(10, 0.5f), Make(13, 0.5f)};
  GameObject* crate = GameObject::Create("Crate");  // not a runner
  crate->transform().SetPosition({0, 0.5f, 0});
  crate->AddComponent<Rigidbody>();
  crate->AddComponent<SphereCollider>(0.4f);
  Frames(5);
  EXPECT_FALSE(manager->isActive);
  EXPECT_FALSE(manager->dispensers[0]->isActive);
  GameObject* runner = GameObject::Create("Runner");
  runner->SetTag("Bot");
  runner->transform().SetPosition({0, 0.5f, 0});
  runner->AddComponent<Rigidbody>();
  runner->AddComponent<SphereCollider>(0.4f);
  Frames(5);
  EXPECT_TRUE(manager->isActive);
  for (const Ref<Dispenser>& d : manager->dispensers) EXPECT_TRUE(d->isActive);
}

}  // namespace
}  // namespace wr
