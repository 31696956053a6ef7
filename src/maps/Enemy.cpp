/*
 * Finds the agent and animator for derived creatures, whose own Awake must call this one.
 */
#include "maps/Enemy.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"

namespace wr {

void Enemy::Awake() {
  ai = GetComponent<NavAgent>();
  if (!animator) animator = GetComponentInChildren<Animator>(true);
}

}  // namespace wr
