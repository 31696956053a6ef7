#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "content/templates/PlayerTemplate.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RagdollRig.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace {

// Walks its character in a circle, setting the velocity every step as steering code does.
struct CircleWalker : Component {
  explicit CircleWalker(float phase) : angle(phase) {}
  float angle;
  void FixedUpdate(float dt) override {
    angle += dt;
    auto* rb = GetComponent<Rigidbody>();
    rb->SetVelocity({4 * std::cos(angle), rb->velocity().y, 4 * std::sin(angle)});
  }
};

// A busy map: 50 characters walking on a floor among 500 static boxes.
void BuildBusyMap() {
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>(Vec3(120, 1, 120));
  for (int i = 0; i < 500; ++i) {
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition({-55.f + 5.f * (i % 23), 0.5f, -55.f + 5.f * (i / 23)});
    box->AddComponent<BoxCollider>(Vec3(1.5f, 1, 1.5f));
  }
  for (int i = 0; i < 50; ++i) {
    GameObject* bean = GameObject::Create("Bean");
    bean->SetTag("Bot");
    bean->transform().SetPosition({-50.f + 10.f * (i % 10) + 2.5f, 0, -50.f + 10.f * (i / 10) + 2.5f});
    auto* capsule = bean->AddComponent<CapsuleCollider>(0.4f, 1.6f);
    capsule->SetCenter({0, 0.8f, 0});
    capsule->friction = 0.05f;
    auto* rb = bean->AddComponent<Rigidbody>();
    rb->SetFreezeRotation(true);
    rb->SetSleepThreshold(0);
    bean->AddComponent<CircleWalker>(0.1f * i);
  }
}

// One physics step (with the notices it raises). A frame of 0.02 s holds exactly one step.
void BM_PhysicsStepCharactersAmongBoxes(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine;
  BuildBusyMap();
  engine.StepFrames(60);  // settle
  for (auto _ : state) engine.Step(0.02f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepCharactersAmongBoxes)->Unit(benchmark::kMicrosecond);

// Knocks its bean over every two seconds: it flies off limp, lands, lies, and gets up again
// just before the next knock, as punched characters in a crowded round do.
struct Knocker : Component {
  Knocker(RagdollRig& r, float phase) : rig(r), angle(phase), clock(phase) {}
  RagdollRig& rig;
  float angle, clock;
  void FixedUpdate(float dt) override {
    clock += dt;
    if (clock < 2) return;
    clock = 0;
    angle += 2.4f;
    rig.SetMode(RagdollMode::Disabled);
    rig.SetMode(RagdollMode::Active);
    GetComponent<Rigidbody>()->SetVelocity({9 * std::cos(angle), 6, 9 * std::sin(angle)});
  }
};

GameObject* Bone(GameObject& parent, const char* name, Vec3 local) {
  GameObject* bone = GameObject::Create(name, &parent.transform());
  bone->transform().SetLocalPosition(local);
  return bone;
}

// 50 beans with their ragdolls on one floor, knocked over in turn.
void BuildKnockabout() {
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>(Vec3(120, 1, 120));
  const std::vector<RagdollRig::Limb> limbs = BeanLimbs();
  for (int i = 0; i < 50; ++i) {
    GameObject* bean = GameObject::Create("Bean");
    bean->transform().SetPosition({-45.f + 10.f * (i % 10), 0, -45.f + 10.f * (i / 10)});
    auto* capsule = bean->AddComponent<CapsuleCollider>(0.4f, 1.6f);
    capsule->SetCenter({0, 0.8f, 0});
    auto* rb = bean->AddComponent<Rigidbody>();
    rb->SetFreezeRotation(true);
    GameObject* model = GameObject::Create("Model", &bean->transform());
    GameObject* hips = Bone(*model, "Hips", {0, 0.6f, 0});
    GameObject* torso = Bone(*hips, "Body", {0, 0, 0});
    Bone(*torso, "Head", {0, 0.9f, 0});
    Bone(*torso, "ArmL", {-0.45f, 0.4f, 0});
    Bone(*torso, "ArmR", {0.45f, 0.4f, 0});
    Bone(*hips, "LegL", {-0.15f, -0.35f, 0});
    Bone(*hips, "LegR", {0.15f, -0.35f, 0});
    auto* rig = bean->AddComponent<RagdollRig>(limbs);
    bean->AddComponent<Knocker>(*rig, 0.04f * i);
  }
}

// One physics step among 50 beans that are mostly limp: joints, limbs and their sweeps.
void BM_PhysicsStepKnockedRagdolls(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine;
  BuildKnockabout();
  engine.StepFrames(150);  // every bean knocked over once
  for (auto _ : state) engine.Step(0.02f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepKnockedRagdolls)->Unit(benchmark::kMicrosecond);

// A ground probe as bots make them; each query first brings the world up to date.
void BM_RaycastInBusyMap(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine;
  BuildBusyMap();
  engine.StepFrames(60);
  RaycastHit hit;
  float x = 0;
  for (auto _ : state) {
    x = x > 50 ? -50 : x + 0.37f;
    benchmark::DoNotOptimize(Physics::Raycast({x, 1, 3}, {0, -1, 0}, hit, 2));
  }
}
BENCHMARK(BM_RaycastInBusyMap);

}  // namespace
}  // namespace wr
