#pragma once
#include "data/TutorialSteps.h"

namespace wr {

class GameObject;
class PetManager;

// Pets in rounds: the round's set-up spawns the player's chosen pet (pet id k is model k - 1)
// and, once the first run is over, lets some bots bring one.
namespace PetSpawner {
inline constexpr const char* kTemplate = "Pet";
inline constexpr int kBotPetStep = TutorialSteps::kWaitingForRound;  // bots bring pets only above this step
inline constexpr int kBotPetPercent = 20;                            // and then one in five

// Spawns the follower of `character` with model `petOrder` (pet id - 1); nullptr when the
// template or the model is missing.
PetManager* Spawn(GameObject& character, int petOrder);
// Once the first run is over, one bot in five brings a pet of a uniformly drawn model;
// nullptr when it brings none.
PetManager* SpawnForBot(GameObject& bot, int tutorialStep);
}  // namespace PetSpawner

}  // namespace wr
