#pragma once
#include <memory>

#include "platform/anim/AnimatorController.h"

namespace wr {

// The pets' animator controller, shared by every pet model. Bones, relative to the model:
//   Body, Body/Head, FootL, FootR, Tail (missing bones are skipped, so a pet without a tail
//   simply has none).
// Parameters: bools "Rest" (curled up, breathing slowly) and "Run" (hopping run), trigger
// "Jump". The jump's clip fires "OnGround" when a jump of force 150 on mass 1 lands
// (dv = 150 * 0.02 / 1 = 3 u/s, air time 2 * 3 / 9.81 s).
std::shared_ptr<const AnimatorController> PetAnimatorController();

namespace pet {
inline constexpr float kLandingTime = 2 * (150.f * 0.02f / 1.f) / 9.81f;
}  // namespace pet

}  // namespace wr
