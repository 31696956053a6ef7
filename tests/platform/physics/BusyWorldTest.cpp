/*
 * Runs a crowded physics world under random disturbance and checks that contact and trigger
 * notices still pair up and that bodies stay inside the walls. Wandering characters, a shuttling
 * platform, tiles and trigger zones carry recorders that tally notices as frames run; every few
 * frames one random change hits the world. The tallies and positions are judged after the loop.
 * Fixed seeds drive the random choices, so a run draws the same sequence of changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "PhysicsScene.h"
#include "platform/physics/RagdollRig.h"

namespace wr::test {
namespace {

// Checks that every enter is matched by one exit before the next enter, per other collider.
struct BalanceRecorder : Component {
  // Open contacts per other collider, where 0 or 1 is the legal count. The pointers serve only as
  // keys and are not followed.
  std::map<const Collider*, int> touching, inside;
  int faults = 0;
  int enters = 0;
  void Count(std::map<const Collider*, int>& m, const Collider* c, int delta) {
    if (delta > 0) ++enters;
    int& n = m[c];
    n += delta;
    // A second enter without an exit gives 2, and an exit without an enter gives -1; both count as
    // faults. Enters from collisions and triggers share one total.
    if (n < 0 || n > 1) ++faults;
  }
  // An object that is switched off hears no exits: it starts afresh when back.
  void OnDisable() override {
    touching.clear();
    inside.clear();
  }
  void OnCollisionEnter(const Collision& c) override { Count(touching, c.collider, 1); }
  void OnCollisionExit(const Collision& c) override { Count(touching, c.collider, -1); }
  void OnCollisionStay(const Collision& c) override {
    // Looking up an unknown collider yields 0, so a stay with no enter before it is a fault as
    // well.
    if (touching[c.collider] != 1) ++faults;
  }
  void OnTriggerEnter(Collider& c) override { Count(inside, &c, 1); }
  void OnTriggerExit(Collider& c) override { Count(inside, &c, -1); }
  void OnTriggerStay(Collider& c) override {
    if (inside[&c] != 1) ++faults;
  }
};

struct Wander : Component {
  explicit Wander(unsigned seed) : rng(seed) {}
  std::mt19937 rng;
  Vec3 dir{1, 0, 0};
  int steps = 0;
  void FixedUpdate(float) override {
    // True on the very first step, so the starting dir is replaced before it is used; after that
    // the heading changes every 50 steps.
    if (steps++ % 50 == 0) {
      float a = std::uniform_real_distribution<float>(0, 6.283f)(rng);
      dir = {std::cos(a), 0, std::sin(a)};
    }
    auto* rb = GetComponent<Rigidbody>();
    // Keeps the vertical speed, so gravity and falls still act on the body.
    rb->SetVelocity({4 * dir.x, rb->velocity().y, 4 * dir.z});
  }
};

struct Shuttle : Component {
  int steps = 0;
  void FixedUpdate(float dt) override {
    auto* rb = GetComponent<Rigidbody>();
    // Integer division flips the direction every 100 steps: steps 0 to 99 give 0 and move toward
    // +x, steps 100 to 199 give 1 and move back.
    float v = (steps++ / 100) % 2 ? -3.f : 3.f;
    rb->MovePosition(rb->position() + Vec3(v * dt, 0, 0));
  }
};

class BusyWorldTest : public EngineTest {
 protected:
  // The index fixes the start position, tag, wander seed and whether there is a ragdoll, so a
  // replacement made with the same index begins like the one it replaces.
  GameObject* Spawn(int i) {
    Rigidbody* rb =
        MakeCharacter("Bean", {-8.f + 2.f * (i % 8), 0.6f, -6.f + 4.f * (i / 8)}, i % 2 ? "Bot" : "Player");
    // A zero threshold keeps the body from falling asleep.
    rb->SetSleepThreshold(0);
    rb->gameObject().AddComponent<Wander>(static_cast<unsigned>(i));
    recorders.push_back(rb->gameObject().AddComponent<BalanceRecorder>());
    if (i % 3 == 0) {
      // The limbs are named by their path under the model, so the Body and Head objects are made
      // before the rig.
      GameObject* model = GameObject::Create("Model", &rb->transform());
      GameObject* body = GameObject::Create("Body", &model->transform());
      body->transform().SetLocalPosition({0, 0.8f, 0});
      GameObject::Create("Head", &body->transform())->transform().SetLocalPosition({0, 0.7f, 0});
      model->AddComponent<RagdollRig>(
          std::vector<RagdollRig::Limb>{{"Body", "", 0.35f, 1.f, 2}, {"Body/Head", "Body", 0.25f, 0.5f, 1}});
    }
    return &rb->gameObject();
  }
  // Entries for destroyed characters stay in the list and test as empty, which the final check
  // skips.
  std::vector<Ref<BalanceRecorder>> recorders;
};

TEST_F(BusyWorldTest, NoticesStayBalancedAndBodiesStayOnTheMapUnderChurn) {
  MakeStaticBox("Floor", {0, -0.5f, 0}, {30, 1, 30}, false, "Ground");
  for (Vec3 p : {Vec3(15, 1, 0), Vec3(-15, 1, 0), Vec3(0, 1, 15), Vec3(0, 1, -15)})
    MakeStaticBox("Wall", p, std::abs(p.x) > 0 ? Vec3(1, 2, 30) : Vec3(30, 2, 1));
  std::vector<BoxCollider*> tiles;
  for (int i = 0; i < 6; ++i) {
    tiles.push_back(MakeStaticBox("Tile", {-10.f + 4.f * i, 0.1f, 8}, {3, 0.2f, 3}, false, "FakeFlatform"));
    recorders.push_back(tiles.back()->gameObject().AddComponent<BalanceRecorder>());
  }
  for (int i = 0; i < 6; ++i)
    recorders.push_back(MakeStaticBox("Zone", {-10.f + 4.f * i, 1, -8}, {3, 2, 3}, true, "SavePos")
                            ->gameObject()
                            .AddComponent<BalanceRecorder>());
  Rigidbody* platform = MakeBoxBody("Platform", {0, 0.1f, 0}, {4, 0.2f, 4});
  platform->SetKinematic(true);
  platform->gameObject().AddComponent<Shuttle>();
  recorders.push_back(platform->gameObject().AddComponent<BalanceRecorder>());
  std::vector<GameObject*> beans;
  for (int i = 0; i < 16; ++i) beans.push_back(Spawn(i));

  std::mt19937 rng(7);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  for (int frame = 0; frame < 1500; ++frame) {
    Frames(1);
    // Acts on frames 0, 7, 14 and so on up to 1498, which makes 215 changes.
    if (frame % 7 != 0) continue;
    GameObject* bean = beans[pick(beans.size())];
    switch (pick(5)) {
      case 0:
        // May turn a tile from solid to trigger or back while characters stand on it; picking the
        // state it already has is possible too.
        tiles[pick(tiles.size())]->SetTrigger(pick(2) == 0);
        break;
      case 1:
        bean->SetActive(!bean->activeSelf());
        break;
      case 2: {
        std::size_t i = pick(beans.size());
        GameObject::Destroy(beans[i]);
        // Refills the same slot, so later picks and the final check do not use the destroyed
        // object.
        beans[i] = Spawn(static_cast<int>(i));
        break;
      }
      case 3:
        // The true argument also finds rigs on switched-off objects. Only every third character
        // has a rig, so for the others this does nothing.
        if (auto* rig = bean->GetComponentInChildren<RagdollRig>(true))
          rig->SetMode(static_cast<RagdollMode>(pick(3)));
        break;
      case 4:
        bean->transform().SetPosition({0, 3, 0});
        break;  // respawn
    }
  }
  int zoneEnters = 0;
  for (auto& r : recorders) {
    if (!r) continue;
    EXPECT_EQ(r->faults, 0) << r->gameObject().name();
    if (r->gameObject().name() == "Zone") zoneEnters += r->enters;
  }
  // Guards against an empty success: with no notices at all, the fault counts would be zero too.
  EXPECT_GT(zoneEnters, 10) << "the beans did wander through the zones";
  for (GameObject* bean : beans) {
    Vec3 p = bean->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_GT(p.y, -0.3f) << "nobody falls through the floor";
    // The walls are centred 15 out and 1 thick, so their inner faces stand at 14.5.
    EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), 14.5f) << "nobody leaves through the walls";
  }
}

}  // namespace
}  // namespace wr::test
