#pragma once
#include "platform/core/Routine.h"

namespace wr {

class BotController;

// How the shooting bots (the gun fight, capture the flags) take a shot: turn to the target,
// hesitate, fire, hold still after the shot.
namespace GunAim {

struct Timing {
  float aimMin, aimMax;        // the hesitation before the shot
  float recoilMin, recoilMax;  // holding still after it
};

// Turns the bot to its target on the ground plane.
void FaceTarget(BotController& controller);
// `aiming` is set for as long as the routine runs. The waits are real seconds, as the aim is
// a person's hesitation rather than game time.
Routine AimAndFire(BotController& controller, bool& aiming, Timing timing);

}  // namespace GunAim
}  // namespace wr
