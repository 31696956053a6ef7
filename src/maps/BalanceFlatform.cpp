/*
 * Turns a rigidbody part of the way to a fixed rest rotation on each physics step.
 */
#include "maps/BalanceFlatform.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

void BalanceFlatform::Awake() {
  if (!rg) rg = GetComponent<Rigidbody>();
}

void BalanceFlatform::FixedUpdate(float dt) {
  if (!rg) return;
  const Quat now = rg->rotation();
  if (now.x == 0) return;
  const Quat rest(quanion_w, quanion_x, quanion_y, quanion_z);
  // At speed 1, a 0.02 s step covers 2% of the remaining turn.
  rg->MoveRotation(glm::slerp(now, rest, speed * dt));
}

}  // namespace wr
