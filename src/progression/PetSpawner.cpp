#include "progression/PetSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "progression/PetManager.h"

namespace wr::PetSpawner {

PetManager* Spawn(GameObject& character, int petOrder) {
  GameObject* obj = Instantiate(kTemplate, character.transform().position());
  auto* pet = obj ? obj->GetComponent<PetManager>() : nullptr;
  if (!pet) return nullptr;
  pet->Init(&character, petOrder);
  return pet->isActive ? pet : nullptr;
}

std::optional<int> BotPetOrder(int tutorialStep, int modelCount) {
  if (tutorialStep <= kBotPetStep || modelCount < 1) return std::nullopt;
  if (Random::IntExclusive(0, 100) >= kBotPetPercent) return std::nullopt;
  return Random::IntExclusive(0, modelCount);
}

}  // namespace wr::PetSpawner
