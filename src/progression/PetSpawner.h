#pragma once
#include <optional>

namespace wr {

class GameObject;
class PetManager;

// Pets in rounds: the round's set-up spawns the player's chosen pet (pet id k is model k - 1)
// and, once the first run is over, lets some bots bring one.
namespace PetSpawner {
inline constexpr const char* kTemplate = "Pet";
inline constexpr int kBotPetStep = 11;      // bots bring pets only above this tutorial step
inline constexpr int kBotPetPercent = 20;  // and then one in five

// Spawns the follower of `character` with model `petOrder` (pet id - 1); nullptr when the
// template or the model is missing.
PetManager* Spawn(GameObject& character, int petOrder);
// The model a bot brings, if any, among `modelCount` models.
std::optional<int> BotPetOrder(int tutorialStep, int modelCount);
}  // namespace PetSpawner

}  // namespace wr
