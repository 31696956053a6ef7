#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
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
