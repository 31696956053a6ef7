/*
 * Reports contact with a collider tagged `kInsideTag` to the game, which decides whether the token
 * counts.
 */
#include "minigames/ClawMachine/Reward.h"

#include "minigames/ClawMachine/GameController.h"
#include "platform/physics2d/Collider2D.h"

namespace wr::ClawMachine {

void Reward::OnTriggerEnter2D(Collider2D& other) {
  if (game && other.CompareTag(kInsideTag)) game->OnTokenInClaw(*this);
}

}  // namespace wr::ClawMachine
