#pragma once
#include <memory>

#include "platform/anim/AnimatorController.h"

namespace wr {

// The bean character's animator controller, built once and shared by every character and
// by the result figure. The Animator sits on the object "Model"; its bones, relative to it:
//   Hips, Hips/Body, Hips/Body/Head, Hips/Body/ArmL, Hips/Body/ArmR, Hips/LegL, Hips/LegR
// Each bone's origin is its joint; arms and legs hang straight down at rest (identity
// rotation), body and head point up. +Z is the character's front.
//
// Parameters:
//   triggers "Jump" (the jump), "Hit" (punch), "Shoot" (gun shot), "Mine" (pickaxe swing)
//   bools    "Walk" (walk cycle), "Grab" (arms carry in front, over any base state),
//            "Fall" (riding a path, arms up), "Victory" (jumping cheer), "Lose" (slumped)
// Events (OnAnimationEvent names), with their clip times:
//   "OnGround"     jump, 0.815 s: the landing of a jump of force 200 on mass 1
//                  (dv = 200 * 0.02 / 1 = 4 u/s, air time 2 * 4 / 9.81 s)
//   "OnHit"        punch, at the jab's full reach
//   "OnShootEvent" shot, as the muzzle kicks
//   "EventMine"    mining swing, as the pick strikes
// An action (punch, shot, swing) is not cut short before its event; a jump triggered during
// one starts right after the event. A trigger nothing uses yet stays set until a state that
// uses it plays (or ResetTrigger).
// Layers: 0 "Base" (locomotion and actions), 1 "Carry" (weight 1, driven by "Grab"),
// 2 "Bazooka" (weight 0; SetLayerWeight(2, 1) holds the bazooka on the shoulder).
std::shared_ptr<const AnimatorController> BeanAnimatorController();

namespace bean {
inline constexpr float kLandingTime = 2 * (200.f * 0.02f / 1.f) / 9.81f;
}  // namespace bean

}  // namespace wr
