#pragma once
#include <vector>

#include "platform/physics/RagdollRig.h"

namespace wr {

class GameObject;
class Player;

// The gameplay parts every participant's body carries, around the bean figure: body and
// capsule, punch and gun, contact rules, respawn point, sounds, animation relay, ragdoll
// rig, carried items and the name tag. `player` is the controller already on `root`.
void BuildParticipant(GameObject& root, Player& player);

// The limbs of a participant's ragdoll, by the bean figure's bone paths.
std::vector<RagdollRig::Limb> BeanLimbs();

}  // namespace wr
