#include "content/templates/PetModels.h"
#include "data/Catalogues.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "progression/PetManager.h"
#include "progression/PetSpawner.h"

namespace wr {
namespace {
constexpr float kPetRadius = 0.22f;

// Every real pet of the catalogue (ids 1 on), hidden; pet id k is model k - 1.
std::vector<GameObject*> Models(Transform& parent) {
  std::vector<GameObject*> models;
  const auto& pets = PetCatalogue::Get();
  for (std::size_t id = 1; id < pets.size(); ++id) {
    GameObject* model = BuildPetModel(parent, pets[id].sprite_Pet_Avatar);
    model->SetActive(false);
    models.push_back(model);
  }
  return models;
}

// The follower of a character in a round.
void BuildPet(GameObject& root) {
  root.SetName("Pet");
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(1);
  body->SetFreezeRotation(true);
  body->SetSleepThreshold(0);
  auto* collider = root.AddComponent<SphereCollider>(kPetRadius);
  collider->SetCenter({0, kPetRadius, 0});
  collider->friction = 0.2f;
  auto* agent = root.AddComponent<NavAgent>();
  agent->speed = 6;
  agent->acceleration = 20;
  agent->stoppingDistance = 0.3f;
  auto* pet = root.AddComponent<PetManager>();
  pet->rb = body;
  pet->pathAgent = agent;
  for (GameObject* model : Models(root.transform()))
    pet->petContents.emplace_back(model->GetComponent<Animator>());
}
WR_REGISTER_TEMPLATE(PetSpawner::kTemplate, BuildPet);

// Every pet model, hidden, child k - 1 for pet id k: the pets of the home preview.
void BuildPetModels(GameObject& root) { Models(root.transform()); }
WR_REGISTER_TEMPLATE("PetModels", BuildPetModels);
}  // namespace
}  // namespace wr
