#pragma once
// The look of the map monsters: a big shaggy brute in warning orange with yellow horns and
// one long arm ending in a fist. It ambles, breaks into a bobbing run when it chases, and
// raises the fist high before it slams it down, so a blow can be seen coming.
#include "platform/core/GameObject.h"

namespace wr::monster_look {

// The animation event at the moment the fist lands.
inline constexpr const char* kStrikeEvent = "Attack";

// Body, collider, agent, roar and animator ("Run", "Attack") on `root`; returns the fist.
GameObject* BuildMonster(GameObject& root, float topSpeed);

}  // namespace wr::monster_look
