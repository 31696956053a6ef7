// "EnemyAnphabet": a runaway creature of the creature hunt, a small round critter that flees
// from whoever comes within sensing range.
#include "bots/FindTarget.h"
#include "maps/EnemyAnphabet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace {

constexpr float kRadius = 0.45f;
// Slower than any participant, so a determined chaser always catches up.
constexpr float kFleeSpeed = 2.3f;
constexpr float kSenseRadius = 5.f;

void BuildEnemy(GameObject& root) {
  root.SetTag("Enemy");
  auto* body = root.AddComponent<Rigidbody>();
  body->SetFreezeRotation(true);
  root.AddComponent<SphereCollider>(kRadius)->SetCenter(Vec3(0, kRadius, 0));
  auto* agent = root.AddComponent<NavAgent>();
  agent->speed = kFleeSpeed;

  GameObject* sense = GameObject::Create("Sense", &root.transform());
  sense->AddComponent<SphereCollider>(kSenseRadius)->SetTrigger(true);
  auto* finder = sense->AddComponent<FindTarget>();
  finder->tagsEnum_1 = tagsEnum::Player;
  finder->tagsEnum_2 = tagsEnum::Bot;

  auto* creature = root.AddComponent<EnemyAnphabet>();
  creature->findTarget = finder;
}

}  // namespace
WR_REGISTER_TEMPLATE("EnemyAnphabet", BuildEnemy);
}  // namespace wr
