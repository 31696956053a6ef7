#pragma once
#include "data/PetInfo.h"

namespace wr {

class GameObject;
class Transform;

// Builds the creature of `pet` under `parent`: a small figure made like the characters, from
// rounded shapes, with the bones the pets' animator drives (Body, Body/Head, FootL, FootR,
// Tail) and each kind's own ears, snout, beak, horns or wings. The model carries the Animator
// and the landing relay; its feet stand at y = 0 and it faces +Z.
GameObject* BuildPetModel(Transform& parent, const PetAvatar& pet);

}  // namespace wr
