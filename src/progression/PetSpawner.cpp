/*
 * Creates pets from the template at a character's position and sets them to follow it. Both public
 * functions go through SpawnTemplate and Follow.
 */
#include "progression/PetSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "progression/PetManager.h"

namespace wr::PetSpawner {

namespace {

PetManager* SpawnTemplate(GameObject& character) {
  GameObject* obj = Instantiate(kTemplate, character.transform().position());
  return obj ? obj->GetComponent<PetManager>() : nullptr;
}

// Init returns nothing, so isActive is the sign of success: a pet left inactive is reported as
// nullptr.
PetManager* Follow(PetManager* pet, GameObject& character, int petOrder) {
  if (!pet) return nullptr;
  pet->Init(&character, petOrder);
  return pet->isActive ? pet : nullptr;
}

}  // namespace

PetManager* Spawn(GameObject& character, int petOrder) {
  return Follow(SpawnTemplate(character), character, petOrder);
}

PetManager* SpawnForBot(GameObject& bot, int tutorialStep) {
  // The step is tested first, so no number is drawn during the early steps. Of the draws 0 to 99,
  // 0 to 19 bring a pet.
  if (tutorialStep <= kBotPetStep || Random::IntExclusive(0, 100) >= kBotPetPercent) return nullptr;
  PetManager* pet = SpawnTemplate(bot);
  if (!pet) return nullptr;
  // An empty model list draws -1, which Init turns into removing the pet.
  const int models = static_cast<int>(pet->petContents.size());
  return Follow(pet, bot, models > 0 ? Random::IntExclusive(0, models) : -1);
}

}  // namespace wr::PetSpawner
